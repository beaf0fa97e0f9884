// SPDX-License-Identifier: MIT
#include "identity_client_service.h"

#include "api/vx_services_api.h"
#include "http/http_client.h"
#include "http/http_exception.h"
#include "model/serializer_registry.h"
#include "model/token.h"
#include "services/failures/failure_mapping.h"
#include "services/logger/logger.h"

#include <stdexcept>

using tasklora::Logger;

namespace {

// Asks the identity endpoints for a session's tokens, once with a user name and password and once
// with a refresh token, and cuts both answers down to an AuthenticationToken. Both calls go
// through the one api object built by the constructor. They differ in what an HTTP failure means:
// login() throws it on through the failure mapping, while refreshToken() returns none for a
// refusal and throws the rest.
AuthenticationToken tokenOf(const Token &token)
{
    return AuthenticationToken{token.accessToken(), token.refreshToken(), token.tokenType()};
}

} // namespace

IdentityClientService::IdentityClientService()
    : m_api(std::make_unique<VxServicesApi>(identityClient().httpClient(), standardSerializers()))
{
}

IdentityClientService::~IdentityClientService() = default;

QCoro::Task<std::optional<AuthenticationToken>> IdentityClientService::login(AuthModel model, AppMode)
{
    // An empty user name ends here, before a request is sent; the exception reaches whoever awaits
    // the task.
    if (model.username.isEmpty())
        throw std::invalid_argument("sign-in without a user name");
    HttpHeaders headers;
    headers.set(QStringLiteral("X-Turnstile-Token"), model.xTurnstileToken);
    const AuthenticationApi api = m_api->getAuthenticationApi();
    std::optional<ApiResponse<Token>> sent;
    std::exception_ptr error;
    try {
        QCoro::Task<ApiResponse<Token>> call
            = api.forAccessTokenMemberTokenLoginMemberPost(model.username, model.password, headers);
        sent = co_await std::move(call);
    } catch (const HttpException &) {
        error = std::current_exception();
    }
    // Refusals and outages reach the sign-in as failures, by the same mapping as every call.
    if (error)
        FailureMapping::rethrow(error);
    // This relies on rethrow() leaving by an exception: sent is filled only when the call
    // returned, so it must not be read with error set.
    const ApiResponse<Token> &answer = *sent;
    if (answer.response.statusCode != 200)
        co_return std::nullopt;
    if (!answer.data)
        throw std::runtime_error("sign-in answer without a body");
    co_return tokenOf(*answer.data);
}

QCoro::Task<std::optional<AuthenticationToken>> IdentityClientService::refreshToken(RefreshModel model)
{
    Logger::info(QStringLiteral("start refreshnig token"));
    const RefreshTokenRequest body([&](RefreshTokenRequestBuilder &b) { b.setRefreshToken(model.refreshToken); });

    // The api object is a local, so it lives in the coroutine frame until the answer has arrived.
    const AuthenticationApi api = m_api->getAuthenticationApi();
    std::optional<ApiResponse<Token>> answer;
    std::optional<HttpException> failure;
    try {
        QCoro::Task<ApiResponse<Token>> call = api.tokenRefreshPost(body);
        answer = co_await std::move(call);
    } catch (const HttpException &e) {
        failure = e;
    }
    if (failure) {
        Logger::info(QStringLiteral("Token not refreshed"));
        // Only a refusal (400, 401, 403) gives none; anything else (no answer, a time-out, a
        // 408, a 429, a 5xx) is thrown, so that the session keeps its token for the next try.
        const std::optional<int> status = failure->response() ? failure->response()->statusCode : std::nullopt;
        // A 401 returns none here and a 503 goes on to the throw; without any response status is
        // empty, and the exception is thrown as well.
        if (status && isRefreshRefusal(*status))
            co_return std::nullopt;
        throw *failure;
    }
    if (!answer->data) {
        Logger::info(QStringLiteral("Token not refreshed"));
        // A success without a token is no refusal either.
        throw HttpException(HttpErrorKind::unknown, answer->response.requestOptions, answer->response, std::nullopt,
                            QStringLiteral("The token refresh answered without a token"));
    }
    Logger::info(QStringLiteral("Token refreshed"));
    co_return tokenOf(*answer->data);
}
