// SPDX-License-Identifier: MIT
#pragma once

#include "services/config/app_mode.h"
#include "services/http/identity_repository.h"
#include "services/session/auth_model.h"
#include "services/session/authentication_token.h"
#include "services/session/refresh_model.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class VxServicesApi;

// Sign-in and token refresh: the two calls that carry no bearer token and never start a
// refresh (the identity client has no refresh hook).
class IdentityClientService : public IdentityRepository {
public:
    IdentityClientService();
    ~IdentityClientService() override;

    // POST "/token/login_member", the form-encoded password grant with empty client fields.
    // Only a 200 answer gives a token; another success status gives none. Transport errors
    // (refused credentials or captcha, no network) reach the caller.
    virtual QCoro::Task<std::optional<AuthenticationToken>> login(AuthModel model, AppMode mode = AppMode::client);

    // POST "/token/refresh". None when the back end refused the refresh token (400, 401 or
    // 403); every other failure (no answer, a time-out, a 408, a 429, a 5xx, a success without
    // a token) is thrown, so that the session keeps its token as in an outage.
    virtual QCoro::Task<std::optional<AuthenticationToken>> refreshToken(RefreshModel model);

    // The statuses of the refresh that refuse the refresh token.
    static bool isRefreshRefusal(int status) { return status == 400 || status == 401 || status == 403; }

private:
    // Over the identity client, with no interceptor of its own: no bearer token, no refresh.
    std::unique_ptr<VxServicesApi> m_api;
};
