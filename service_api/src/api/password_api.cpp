// SPDX-License-Identifier: MIT
#include "password_api.h"
#include "api_decoder.h"

// Builds the two password requests, which differ in how the Turnstile token arrives: the first
// method takes it as an optional argument, the second expects it among the caller's headers. Both
// bodies are written by the serializer registry through a lambda that refers to the caller's
// object, which must stay alive until then.
QCoro::Task<ApiResponse<StandardMessage>>
PasswordApi::passwordPasswordForgotPasswordPut(const ForgotPassword &forgotPassword,
                                               const std::optional<QString> &turnstileToken) const
{
    const SerializerRegistry &s = serializers();
    return ApiCall::fetch<StandardMessage>(call("PUT", "/password/forgot_password")
                                               .header(QStringLiteral("X-Turnstile-Token"), turnstileToken)
                                               .jsonBody([&] { return s.serialize(forgotPassword); }));
}

QCoro::Task<ApiResponse<StandardMessage>>
PasswordApi::resetPasswordPasswordConfirmResetPasswordPut(const ResetUserPassword &resetUserPassword,
                                                          const HttpHeaders &headers) const
{
    const SerializerRegistry &s = serializers();
    // The token header is first named without a value and the caller's headers are added after it,
    // so a token reaches this request only through `headers`. With the default empty map none is
    // supplied.
    return ApiCall::fetch<StandardMessage>(call("PUT", "/password/confirm_reset_password")
                                               .header(QStringLiteral("X-Turnstile-Token"), std::nullopt)
                                               .extraHeaders(headers)
                                               .jsonBody([&] { return s.serialize(resetUserPassword); }));
}
