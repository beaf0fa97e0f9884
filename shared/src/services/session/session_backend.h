// SPDX-License-Identifier: MIT
#pragma once

#include "authentication_token.h"
#include "model/user.h"
#include "refresh_model.h"

#include <QCoro/QCoroTask>

#include <optional>

// What the session needs of the client around it: the facade's bearer token and current-user
// call, the identity service's refresh, and the authentication service's listeners.
class SessionBackend {
public:
    virtual ~SessionBackend() = default;

    // The bearer token of every secured call from now on; the empty text at sign-out.
    virtual void updateOAuthToken(const QString &accessToken) = 0;
    // GET "/token/current_user" without the request wrapper: transport errors are thrown as they are.
    virtual QCoro::Task<std::optional<CurrentUser>> fetchCurrentUser() = 0;
    // None when the back end refused the refresh token; throws when it could not be asked
    // (no network, no answer, 5xx).
    virtual QCoro::Task<std::optional<AuthenticationToken>> refreshToken(RefreshModel model) = 0;
    virtual void notifyListeners() = 0;
};
