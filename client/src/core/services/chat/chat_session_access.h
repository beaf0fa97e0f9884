// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class AuthService;

// What the chat sockets read of the session: the access token for the socket's first frame.
// The signed-in user's id is not here: the chat objects take it from their scope when it
// builds them. Production reads the locator's AuthService; tests can stand a second user beside it.
struct ChatSessionAccess {
    std::function<QString()> accessToken;

    // Reads the given service on every call.
    static ChatSessionAccess of(AuthService *auth);
    // Resolves the locator's AuthService on every call; an empty token while none is registered.
    static ChatSessionAccess fromLocator();
};
