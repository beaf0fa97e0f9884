// SPDX-License-Identifier: MIT
#include "chat_session_access.h"

#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"

ChatSessionAccess ChatSessionAccess::of(AuthService *auth)
{
    QPointer<AuthService> guard(auth);
    ChatSessionAccess access;
    access.accessToken = [guard] { return guard ? guard->accessToken() : QString(); };
    access.userId = [guard] {
        if (!guard)
            return QString();
        const auto user = guard->currentUser();
        return user ? user->id() : QString();
    };
    access.changes = auth;
    return access;
}

ChatSessionAccess ChatSessionAccess::fromLocator()
{
    auto auth = [] { return Locator::instance().find<AuthService>(); };
    ChatSessionAccess access;
    access.accessToken = [auth] {
        const auto service = auth();
        return service ? service->accessToken() : QString();
    };
    access.userId = [auth] {
        const auto service = auth();
        if (!service)
            return QString();
        const auto user = service->currentUser();
        return user ? user->id() : QString();
    };
    if (const auto service = auth())
        access.changes = service.get();
    return access;
}
