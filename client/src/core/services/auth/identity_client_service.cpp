// SPDX-License-Identifier: MIT
#include "identity_client_service.h"

#include "model/token.h"
#include "services/http/http_client.h"
#include "services/http/http_exception.h"
#include "services/logger/logger.h"

#include <stdexcept>

using tasklora::Logger;

namespace {

AuthenticationToken tokenOf(const WireJson &body)
{
    const Token token = Token::fromJson(body);
    return AuthenticationToken{token.accessToken(), token.refreshToken(), token.tokenType()};
}

} // namespace

IdentityClientService::IdentityClientService() = default;

IdentityClientService::~IdentityClientService() = default;

QCoro::Task<std::optional<AuthenticationToken>> IdentityClientService::login(AuthModel model, AppMode)
{
    if (model.username.isEmpty())
        throw std::invalid_argument("sign-in without a user name");
    RequestOptions options;
    options.method = "POST";
    options.path = QStringLiteral("/token/login_member");
    options.body = FormFields{
        {QStringLiteral("grant_type"), QStringLiteral("password")},
        {QStringLiteral("username"), model.username},
        {QStringLiteral("password"), model.password},
        {QStringLiteral("client_id"), QString()},
        {QStringLiteral("client_secret"), QString()},
    };
    options.contentType = QStringLiteral("application/x-www-form-urlencoded");
    options.headers.set(QStringLiteral("X-Turnstile-Token"), model.xTurnstileToken);

    const HttpResponse response = co_await identityClient().httpClient().request(std::move(options));
    if (response.statusCode != 200)
        co_return std::nullopt;
    if (!response.data)
        throw std::runtime_error("sign-in answer without a body");
    co_return tokenOf(*response.data);
}

QCoro::Task<std::optional<AuthenticationToken>> IdentityClientService::refreshToken(RefreshModel model)
{
    Logger::info(QStringLiteral("start refreshnig token"));
    const RefreshTokenRequest body([&](RefreshTokenRequestBuilder &b) { b.setRefreshToken(model.refreshToken); });
    RequestOptions options;
    options.method = "POST";
    options.path = QStringLiteral("/token/refresh");
    options.body = body.toJson();

    std::optional<HttpResponse> response;
    std::optional<HttpException> failure;
    try {
        response = co_await identityClient().httpClient().request(std::move(options));
    } catch (const HttpException &e) {
        failure = e;
    }
    if (failure) {
        Logger::info(QStringLiteral("Token not refreshed"));
        const std::optional<int> status = failure->response() ? failure->response()->statusCode : std::nullopt;
        if (status && *status >= 400 && *status < 500)
            co_return std::nullopt;
        throw *failure;
    }
    if (!response->data) {
        Logger::info(QStringLiteral("Token not refreshed"));
        co_return std::nullopt;
    }
    Logger::info(QStringLiteral("Token refreshed"));
    co_return tokenOf(*response->data);
}
