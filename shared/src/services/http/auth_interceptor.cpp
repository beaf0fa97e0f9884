// SPDX-License-Identifier: MIT
#include "auth_interceptor.h"
#include "http/http_client.h"
#include "http/origin.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

namespace {

// Per-request values of the hook in the extra map (never sent).
const QString kEpochKey = QStringLiteral("auth_session_epoch");
const QString kArrivalKey = QStringLiteral("auth_error_arrival");

// The session could not be renewed because the back end did not answer: a connection
// failure for the caller, never a refusal that would sign the user out.
HttpException unreachable(const HttpException &error)
{
    return HttpException(HttpErrorKind::connectionError, error.requestOptions(), std::nullopt,
                         QStringLiteral("The session could not be renewed: the back end did not answer"));
}

} // namespace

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

QString AuthInterceptor::backendBase(const RequestOptions &options) const
{
    if (m_owner && !m_owner->baseUrl().isEmpty())
        return m_owner->baseUrl();
    return options.baseUrl;
}

bool AuthInterceptor::isSecuredBackendRequest(const RequestOptions &options) const
{
    const QVariantList secure = options.extra.value(QStringLiteral("secure")).toList();
    bool marked = false;
    for (const QVariant &entry : secure) {
        const QString type = entry.toMap().value(QStringLiteral("type")).toString();
        marked = marked || type == QLatin1String("oauth") || type == QLatin1String("oauth2");
    }
    return marked && Origin::same(options.uri(), QUrl(backendBase(options)));
}

QCoro::Task<InterceptorFlow> AuthInterceptor::onRequest(RequestOptions &options)
{
    options.extra.insert(kEpochKey, m_authService->sessionEpoch());
    co_return InterceptorFlow::next();
}

QCoro::Task<InterceptorFlow> AuthInterceptor::handleError(HttpException &error)
{
    // Counted on arrival, before waiting in the queue.
    error.requestOptions().extra.insert(kArrivalKey, ++m_arrivals);
    co_return co_await QueuedInterceptor::handleError(error);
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
    Logger::error(QStringLiteral("ERROR[") + (status ? QString::number(*status) : QStringLiteral("null"))
                  + QStringLiteral("] => PATH: ") + _shortenPath(error.requestOptions().path));
    if (status != 401)
        co_return InterceptorFlow::next();
    // An open request's 401 is the back end's answer, not an expired session.
    if (!isSecuredBackendRequest(error.requestOptions()))
        co_return InterceptorFlow::next();

    const std::shared_ptr<BSAuthService> auth = m_authService;
    const QVariantMap &extra = error.requestOptions().extra;
    const quint64 epoch = extra.value(kEpochKey, auth->sessionEpoch()).toULongLong();
    // Sent while another session was open: the current user's token is not for it.
    if (epoch != auth->sessionEpoch())
        co_return InterceptorFlow::next();
    // Waited behind a refresh that could not reach the back end: do not wait again.
    if (extra.value(kArrivalKey, 0).toULongLong() <= m_failThrough)
        co_return InterceptorFlow::reject(unreachable(error));

    std::optional<QString> hookError;
    try {
        Logger::info(QStringLiteral("start refresh"));
        const BSAuthService::RefreshResult result = co_await auth->renewSession();
        const bool renewed = result == BSAuthService::RefreshResult::renewed;
        Logger::info(QStringLiteral("refresh result ") + (renewed ? QStringLiteral("true") : QStringLiteral("false")));
        // Another session's request: its error goes to its caller untouched.
        if (result == BSAuthService::RefreshResult::superseded)
            co_return InterceptorFlow::next();
        if (result == BSAuthService::RefreshResult::unavailable) {
            Logger::info(QStringLiteral("refresh not possible, session kept"));
            m_failThrough = m_arrivals;
            co_return InterceptorFlow::reject(unreachable(error));
        }
        if (!renewed) {
            Logger::info(QStringLiteral("refresh not ok close session"));
            // The refusal closed the request's session already; closing again finishes its
            // clean-up, but never ends one begun since.
            if (epoch == auth->sessionEpoch() || auth->accessToken().isEmpty())
                co_await auth->closeSession();
            co_return InterceptorFlow::next();
        }
        // The session changed hands while the refresh ran.
        if (epoch != auth->sessionEpoch())
            co_return InterceptorFlow::next();

        RequestOptions retry = error.requestOptions();
        const QString retryToken = auth->accessToken();
        // Replaces the header whatever its case, or adds it when the request had none.
        retry.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + retryToken);
        Logger::info(QStringLiteral("TOKEN REFRESHED"));

        // The retry client keeps the token to the same origin as the first try.
        m_retryClient->setBaseUrl(backendBase(retry));
        if (m_owner) {
            // On the connections of the first try.
            m_retryClient->setNetworkAccessManager(m_owner->networkAccessManager());
            m_retryClient->setTransferTimeout(m_owner->transferTimeout());
            m_retryClient->setMaxAnswerBytes(m_owner->maxJsonBytes(), m_owner->maxRawBytes());
        }
        std::optional<HttpException> retryError;
        try {
            co_return InterceptorFlow::resolve(co_await m_retryClient->request(std::move(retry)));
        } catch (const HttpException &e) {
            retryError = e;
        }
        // Only a refused retry ends the session, and only the session it was sent for: a user who
        // signed out and another who signed in while it was under way keeps hers. Any other
        // failure just reaches the caller.
        const bool refused = retryError->response() && retryError->response()->statusCode == 401;
        if (refused && epoch == auth->sessionEpoch() && retryToken == auth->accessToken())
            co_await auth->closeSession();
        co_return InterceptorFlow::reject(std::move(*retryError));
    } catch (const std::exception &e) {
        hookError = QString::fromUtf8(e.what());
    }
    Logger::error(QStringLiteral("INTERCEPTOR ERROR[") + *hookError + QLatin1Char(']'));
    InterceptorFlow flow = InterceptorFlow::reject(error);
    if (epoch == auth->sessionEpoch())
        co_await closeSessionQuietly();
    co_return flow;
}
