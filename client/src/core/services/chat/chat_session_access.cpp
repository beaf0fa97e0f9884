// SPDX-License-Identifier: MIT
#include "chat_session_access.h"

#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"

#include <QPointer>

// Builds token readers that ask the service when they are called, not when they are built, so a
// renewed token is seen. of() watches its service through a QPointer and gives an empty token once
// that service is deleted.
ChatSessionAccess ChatSessionAccess::of(AuthService *auth)
{
    QPointer<AuthService> guard(auth);
    ChatSessionAccess access;
    access.accessToken = [guard] { return guard ? guard->accessToken() : QString(); };
    return access;
}

ChatSessionAccess ChatSessionAccess::fromLocator()
{
    ChatSessionAccess access;
    access.accessToken = [] {
        const auto service = Locator::instance().find<AuthService>();
        return service ? service->accessToken() : QString();
    };
    return access;
}
