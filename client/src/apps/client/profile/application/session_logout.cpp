// SPDX-License-Identifier: MIT
#include "session_logout.h"

#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/session_ended_hook.h"
#include "services/locator/locator.h"

QCoro::Task<> logOutOfSession()
{
    Locator &locator = Locator::instance();
    const std::shared_ptr<AuthService> auth = locator.get<AuthService>();
    std::shared_ptr<SessionEndedHook> hook = locator.find<SessionEndedHook>();
    // Without the client's registrations the session is still closed.
    if (!hook)
        hook = std::make_shared<SessionEndedHook>();
    QCoro::Task<> ending = hook->endSession([auth]() -> QCoro::Task<> {
        // The leaving user's chat sockets are closed before the logout ends; her scope, which
        // holds them, goes a moment later.
        const QPointer<ChatSocketService> sockets = ScopeHolder::current<ChatSocketService>();
        std::exception_ptr error;
        try {
            QCoro::Task<> closing = auth->closeSession();
            co_await std::move(closing);
        } catch (...) {
            error = std::current_exception();
        }
        if (sockets) {
            QCoro::Task<> closingSockets = sockets->closeAll();
            co_await std::move(closingSockets);
        }
        if (error)
            std::rethrow_exception(error);
    });
    co_await std::move(ending);
}
