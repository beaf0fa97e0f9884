// SPDX-License-Identifier: MIT
#pragma once

#include "api_group.h"
#include "model/token.h"
#include "model/user.h"

// "/token/": sign-in by the password grant, token refresh and the current user.
class AuthenticationApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // POST "/token/login_member", form body; "X-Turnstile-Token" comes from `headers`.
    QCoro::Task<ApiResponse<Token>> forAccessTokenMemberTokenLoginMemberPost(const QString &username,
                                                                             const QString &password,
                                                                             const HttpHeaders &headers = {}) const;
    // POST "/token/refresh".
    QCoro::Task<ApiResponse<Token>> tokenRefreshPost(const RefreshTokenRequest &refreshTokenRequest) const;
    // GET "/token/current_user", secured.
    QCoro::Task<ApiResponse<CurrentUser>> currentUserTokenCurrentUserGet() const;
};
