// SPDX-License-Identifier: MIT
#include "pending_user.h"

#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"

// Derives its answers from the auth service on each call and stores only whether a retry runs. The
// callback fires on session changes and at both ends of a retry. Without an auth service nothing
// is waiting, so retry() does nothing.
PendingUser::PendingUser(QObject *owner, std::function<void()> changed) : QObject(owner), m_changed(std::move(changed))
{
    const std::shared_ptr<AuthService> auth = Locator::instance().find<AuthService>();
    m_auth = auth.get();
    if (m_auth)
        connect(m_auth.data(), &AuthStateSource::authStateChanged, this, [this] {
            if (m_changed)
                m_changed();
        });
}

bool PendingUser::waiting() const
{
    return m_auth && m_auth->isConnected() && !m_auth->currentUser();
}

bool PendingUser::loading() const
{
    // A running retry hides the earlier failure, so failure() returns none until it ends.
    return waiting() && (m_retrying || !m_auth->userLoadFailure());
}

std::optional<FailureStatus> PendingUser::failure() const
{
    if (loading() || !waiting())
        return std::nullopt;
    return m_auth->userLoadFailure();
}

void PendingUser::retry()
{
    if (!waiting() || m_retrying)
        return;
    m_retrying = true;
    if (m_changed)
        m_changed();
    // The pointers are parameters, not captures: a coroutine copies its parameters into its frame,
    // while captures would die with this temporary lambda.
    [](QPointer<PendingUser> self, QPointer<AuthService> auth) -> QCoro::Task<> {
        try {
            if (auth) {
                QCoro::Task<std::optional<CurrentUser>> reload = auth->reloadCurrentUser();
                co_await std::move(reload);
            }
        } catch (...) {
            // The session keeps and reports its own failures.
        }
        // The object may have been destroyed during the await.
        if (!self)
            co_return;
        self->m_retrying = false;
        if (self->m_changed)
            self->m_changed();
    }(this, m_auth);
}
