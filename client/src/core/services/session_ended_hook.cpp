// SPDX-License-Identifier: MIT
#include "session_ended_hook.h"

#include "core/services/auth/auth_state_source.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

using tasklora::Logger;

SessionEndedHook::SessionEndedHook(QObject *parent) : QObject(parent) {}

SessionEndedHook::~SessionEndedHook() = default;

void SessionEndedHook::addCloser(QObject *owner, Closer closer)
{
    m_closers.append(Entry<Closer>{owner, owner != nullptr, std::move(closer)});
}

void SessionEndedHook::watch(AuthStateSource *source, UserId currentUserId)
{
    m_userId = std::move(currentUserId);
    m_lastUserId = m_userId ? m_userId() : QString();
    connect(source, &AuthStateSource::authStateChanged, this, &SessionEndedHook::onSourceChanged);
}

void SessionEndedHook::onSourceChanged()
{
    const QString now = m_userId ? m_userId() : QString();
    const bool ended = !m_lastUserId.isEmpty() && now.isEmpty();
    m_lastUserId = now;
    if (!ended || m_ending > 0)
        return;
    std::erase_if(m_background, [](const QCoro::Task<> &task) { return task.isReady(); });
    m_background.push_back(runInBackground());
}

QCoro::Task<> SessionEndedHook::runInBackground()
{
    std::exception_ptr error;
    try {
        co_await run();
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        Logger::error(QStringLiteral("Error while ending the session: ") + exceptionText(error));
}

QCoro::Task<> SessionEndedHook::endSession(std::function<QCoro::Task<>()> close)
{
    QPointer<SessionEndedHook> self(this);
    ++m_ending;
    std::exception_ptr error;
    try {
        co_await close();
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    --m_ending;
    m_lastUserId = m_userId ? m_userId() : QString();
    if (error)
        Logger::error(QStringLiteral("Error during logout: ") + exceptionText(error));
    co_await run();
}

QCoro::Task<> SessionEndedHook::run()
{
    QPointer<SessionEndedHook> self(this);
    std::exception_ptr error;
    try {
        // A copy: a step may register or drop closers while the run waits.
        const QList<Entry<Closer>> closers = m_closers;
        for (const Entry<Closer> &closer : closers) {
            if (closer.alive())
                co_await closer.fn();
            if (!self)
                co_return;
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    m_closers.removeIf([](const Entry<Closer> &e) { return !e.alive(); });
    emit sessionEnded();
    if (error)
        std::rethrow_exception(error);
}
