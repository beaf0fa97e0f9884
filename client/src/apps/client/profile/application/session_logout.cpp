// SPDX-License-Identifier: MIT
#include "session_logout.h"

#include "core/services/auth/auth_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/session_ended_hook.h"
#include "services/locator/locator.h"

namespace {

// Logs the user out by giving the client's SessionEndedHook two callbacks, one closing the session
// and one closing the chat sockets. The hook runs the sequence, and a default hook stands in when
// none is registered. Both helpers take their pointer by value, so it lives in their own coroutine
// frame and not in the callback.
QCoro::Task<> closeTheSessionOfLogout(std::shared_ptr<AuthService> auth)
{
    QCoro::Task<> closing = auth->closeSession();
    co_await std::move(closing);
}

QCoro::Task<> closeTheSocketsOfLogout(QPointer<ChatSocketService> sockets)
{
    // The sockets belong to the user's scope and may already be gone when the hook gets here;
    // there is then nothing to close.
    if (!sockets)
        co_return;
    QCoro::Task<> closing = sockets->closeAll();
    co_await std::move(closing);
}

} // namespace

QCoro::Task<> logOutOfSession(QPointer<ChatSocketService> sockets)
{
    Locator &locator = Locator::instance();
    const std::shared_ptr<AuthService> auth = locator.get<AuthService>();
    std::shared_ptr<SessionEndedHook> hook = locator.find<SessionEndedHook>();
    // Without the client's registrations the session is still closed.
    if (!hook)
        hook = std::make_shared<SessionEndedHook>();
    // Capturing auth by value keeps the service alive for as long as the hook holds the callback.
    QCoro::Task<> ending = hook->endSession([auth] { return closeTheSessionOfLogout(auth); },
                                            [sockets] { return closeTheSocketsOfLogout(sockets); });
    co_await std::move(ending);
}
