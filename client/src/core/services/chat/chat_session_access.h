// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/auth/auth_state_source.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AuthService;

// What the chat reads of the session: the access token for the socket's first frame, the
// signed-in user's id (empty when nobody is signed in, e.g. for "is this message mine") and a
// signal on every session change.
// Production reads the locator's AuthService; tests can stand a second user beside it.
struct ChatSessionAccess {
    std::function<QString()> accessToken;
    std::function<QString()> userId;
    QPointer<AuthStateSource> changes;

    // The signed-in user's id, or "" (also when no reader is set).
    QString currentUserId() const { return userId ? userId() : QString(); }

    // Reads the given service on every call.
    static ChatSessionAccess of(AuthService *auth);
    // Resolves the locator's AuthService on every call; empty texts while none is registered.
    static ChatSessionAccess fromLocator();
};
