// SPDX-License-Identifier: MIT
#include "signed_in_user.h"

#include "apps/client/root/current_user_source.h"
#include "core/services/auth/auth_service.h"
#include "core/services/auth/auth_state_source.h"
#include "services/locator/locator.h"

// Remembers the last user id seen and compares it with a fresh reading whenever the source
// signals. Source and reader are passed in separately; fromLocator pairs them from AuthService if
// registered, else from CurrentUserSource, else builds an object whose id stays empty.
SignedInUser::SignedInUser(AuthStateSource *source, IdReader readId, QObject *parent)
    : QObject(parent), m_source(source), m_readId(std::move(readId))
{
    // A user already signed in at construction becomes the starting point and causes no changed
    // signal.
    m_id = m_readId ? m_readId() : QString();
    if (m_source)
        connect(m_source.data(), &AuthStateSource::authStateChanged, this, &SignedInUser::check);
}

SignedInUser *SignedInUser::fromLocator(QObject *parent)
{
    Locator &locator = Locator::instance();
    if (const std::shared_ptr<AuthService> auth = locator.find<AuthService>()) {
        // The reader keeps this raw pointer and no ownership, so the service has to stay alive for
        // as long as the reader can be called.
        AuthService *service = auth.get();
        return new SignedInUser(
            service,
            [service] {
                const std::optional<CurrentUser> user = service->currentUser();
                return user ? user->id() : QString();
            },
            parent);
    }
    if (const std::shared_ptr<CurrentUserSource> source = locator.find<CurrentUserSource>()) {
        CurrentUserSource *users = source.get();
        return new SignedInUser(
            users,
            [users] {
                const std::optional<CurrentUserSummary> user = users->currentUser();
                return user ? user->id : QString();
            },
            parent);
    }
    return new SignedInUser(nullptr, {}, parent);
}

void SignedInUser::check()
{
    const QString now = m_readId ? m_readId() : QString();
    if (now == m_id)
        return;
    // Set aside because m_id must hold the new id before slots run: signing out of "a" emits
    // changed("a") while id() is already empty.
    const QString previous = m_id;
    m_id = now;
    emit changed(previous);
}
