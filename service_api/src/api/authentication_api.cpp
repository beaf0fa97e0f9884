// SPDX-License-Identifier: MIT
#include "authentication_api.h"
#include "api_decoder.h"

// Builds the sign-in, refresh and current-user requests and hands each to ApiCall::fetch, which
// sends it and decodes the answer. Only the current-user request is secured; the other two go out
// with an empty scheme list. The methods are plain functions that return the task, so their
// reference arguments are read before they return. A received Token is only passed back, not
// stored here.
QCoro::Task<ApiResponse<Token>>
AuthenticationApi::forAccessTokenMemberTokenLoginMemberPost(const QString &username, const QString &password,
                                                            const HttpHeaders &headers) const
{
    // The client fields are part of the grant and always go out, empty.
    FormFields form{{QStringLiteral("grant_type"), QStringLiteral("password")},
                    {QStringLiteral("username"), username},
                    {QStringLiteral("password"), password},
                    {QStringLiteral("client_id"), QString()},
                    {QStringLiteral("client_secret"), QString()}};
    // The header starts without a value, which means it is not sent; a value in `headers` takes
    // its place when send() merges them.
    return ApiCall::fetch<Token>(call("POST", "/token/login_member")
                                     .header(QStringLiteral("X-Turnstile-Token"), std::nullopt)
                                     .extraHeaders(headers)
                                     .formBody(std::move(form)));
}

QCoro::Task<ApiResponse<Token>>
AuthenticationApi::tokenRefreshPost(const RefreshTokenRequest &refreshTokenRequest) const
{
    const SerializerRegistry &s = serializers();
    // If serializing throws, nothing goes out and the error arrives through the returned task.
    return ApiCall::fetch<Token>(
        call("POST", "/token/refresh").jsonBody([&] { return s.serialize(refreshTokenRequest); }));
}

QCoro::Task<ApiResponse<CurrentUser>> AuthenticationApi::currentUserTokenCurrentUserGet() const
{
    return ApiCall::fetch<CurrentUser>(call("GET", "/token/current_user").secured());
}
