// SPDX-License-Identifier: MIT
#include "auth_interceptor.h"
#include "http/http_client.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

AuthInterceptor::AuthInterceptor() : AuthInterceptor(Locator::instance().get<BSAuthService>()) {}

AuthInterceptor::AuthInterceptor(std::shared_ptr<BSAuthService> authService)
    : m_retryClient(std::make_unique<HttpClient>()), m_authService(std::move(authService))
{
}

AuthInterceptor::~AuthInterceptor() = default;

QString AuthInterceptor::_shortenPath(const QString &path)
{
    const qsizetype at = path.indexOf(QLatin1String("api"));
    return at < 0 ? path : path.mid(at);
}

QCoro::Task<> AuthInterceptor::closeSessionQuietly()
{
    std::optional<QString> failed;
    try {
        co_await m_authService->closeSession();
    } catch (const std::exception &e) {
        failed = QString::fromUtf8(e.what());
    }
    if (failed)
        tasklora::Logger::error(QStringLiteral("INTERCEPTOR ERROR[") + *failed + QLatin1Char(']'));
}

QCoro::Task<InterceptorFlow> AuthInterceptor::onError(HttpException &error)
{
    using tasklora::Logger;
    const std::optional<int> status = error.response() ? error.response()->statusCode : std::nullopt;
    // The path only: the query may hold a token.
    Logger::error(QStringLiteral("ERROR[") + (status ? QString::number(*status) : QStringLiteral("null")) +
                  QStringLiteral("] => PATH: ") + _shortenPath(error.requestOptions().path));
    if (status != 401)
        co_return InterceptorFlow::next();

    const std::shared_ptr<BSAuthService> auth = m_authService;
    std::optional<QString> hookError;
    try {
        Logger::info(QStringLiteral("start refresh"));
        const bool refreshed = co_await auth->refreshSession();
        Logger::info(QStringLiteral("refresh result ") + (refreshed ? QStringLiteral("true") : QStringLiteral("false")));
        if (!refreshed) {
            Logger::info(QStringLiteral("refresh not ok close session"));
            co_await auth->closeSession();
            co_return InterceptorFlow::next();
        }

        RequestOptions retry = error.requestOptions();
        // Replaces the header whatever its case, or adds it when the request had none.
        retry.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + auth->accessToken());
        Logger::info(QStringLiteral("TOKEN REFRESHED"));

        std::optional<HttpException> retryError;
        try {
            co_return InterceptorFlow::resolve(co_await m_retryClient->request(std::move(retry)));
        } catch (const HttpException &e) {
            retryError = e;
        }
        // Only a refused retry ends the session; any other failure just reaches the caller.
        const bool refused = retryError->response() && retryError->response()->statusCode == 401;
        if (refused)
            co_await auth->closeSession();
        co_return InterceptorFlow::reject(std::move(*retryError));
    } catch (const std::exception &e) {
        hookError = QString::fromUtf8(e.what());
    }
    Logger::error(QStringLiteral("INTERCEPTOR ERROR[") + *hookError + QLatin1Char(']'));
    InterceptorFlow flow = InterceptorFlow::reject(error);
    co_await closeSessionQuietly();
    co_return flow;
}
