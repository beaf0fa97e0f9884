// SPDX-License-Identifier: MIT
#include "session_logout.h"

#include "core/services/auth/auth_service.h"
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
    co_await hook->endSession([auth]() -> QCoro::Task<> { co_await auth->closeSession(); });
}
