// SPDX-License-Identifier: MIT
#pragma once

#include "api_group.h"
#include "model/common.h"
#include "model/token.h"

// "/password/": the forgotten-password request and the reset; both unsecured.
class PasswordApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // PUT "/password/forgot_password"; `turnstileToken` goes out as "X-Turnstile-Token" when given.
    QCoro::Task<ApiResponse<StandardMessage>>
    passwordPasswordForgotPasswordPut(const ForgotPassword &forgotPassword,
                                      const std::optional<QString> &turnstileToken = std::nullopt) const;
    // PUT "/password/confirm_reset_password"; "X-Turnstile-Token" comes from `headers`.
    QCoro::Task<ApiResponse<StandardMessage>>
    resetPasswordPasswordConfirmResetPasswordPut(const ResetUserPassword &resetUserPassword,
                                                 const HttpHeaders &headers = {}) const;
};
