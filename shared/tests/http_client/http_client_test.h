// SPDX-License-Identifier: MIT
// The HTTP client, the token interceptor and the refresh hook, over loopback.
#pragma once

#include "../http_support/http_test_support.h"
#include "routes_test_support.h"
#include "services/http/auth_interceptor.h"
#include "services/http/http_client_with_interceptor.h"
#include "test_backend.h"

#include <QObject>

using testbackend::Response;
using testbackend::TestBackend;
using testbackend::TestSupportRoutes;

// Drives an HTTP client and its authentication hooks against a small back end, with helpers that
// build requests and run them. A case fills a RequestOptions through options() and passes it to
// send(), which runs the client's task to its end and gives back an Outcome. signIn() takes a
// token pair from the back end's routes and hands it to the authentication service, so both sides
// start from the same tokens.
inline const QString kSecureEcho = QStringLiteral("/test/api/secure/echo/");
inline const QString kOpenEcho = QStringLiteral("/test/open/echo/");

// An open request carries no marker at all: `extra` stays without the key instead of holding a
// false value.
inline RequestOptions options(const QString &path, bool secure, const QByteArray &method = "GET")
{
    RequestOptions o;
    o.method = method;
    o.path = path;
    if (secure)
        o.extra.insert(QStringLiteral("secure"), oauth2SecureMarker());
    return o;
}

// A JSON null gets a placeholder text, which keeps it apart from an empty string. Any other value
// must be a string, because get<std::string>() throws on other types.
inline QString text(const WireJson &json, const char *key)
{
    const auto &v = json.at(key);
    return v.is_null() ? QStringLiteral("<none>") : QString::fromStdString(v.get<std::string>());
}

class HttpClientTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void headersQueryAndPathOnTheWire();
    void bodiesAndContentTypes();
    void statusesOutsideSuccessAreTransportErrors();
    void connectionRefusedHasNoAnswer();
    void thePreconnectedConnectionServesTheFirstRequest();
    void bytesResponseKeepsTheBody();

    void bearerHeaderFollowsTheSession();
    void expiredTokenIsRefreshedAndRetried();
    void refusedRefreshClosesTheSession();
    void failedRetry_data();
    void failedRetry();
    void unsecuredRequestsAreNeverRetried();
    void requestOfAnEndedSessionIsNeverRetried();
    void unreachableRefreshKeepsTheSession_data();
    void unreachableRefreshKeepsTheSession();
    void refreshThatNeverAnswersFailsTheQueuedErrors();
    void transferTimeoutIsAConnectionTimeout();
    void redirectsNeverCarryTokenOrPassword_data();
    void redirectsNeverCarryTokenOrPassword();
    void sameOriginRedirectIsFollowed();
    void tokenGoesOnlyToTheBackEndsOrigin();
    void answersAreBounded();
    void jsonNullIsNoResult();
    void parallel401sAreHandledOneAfterAnotherInArrivalOrder();
    void multipartBodySurvivesTheRetry();
    void otherErrorsOnlyLogTheirLine();
    void identityClientNeverRefreshes();
    void shortenPath_data();
    void shortenPath();

private:
    template<typename T> Outcome<T> run(QCoro::Task<T> task) { return runToEnd(std::move(task)); }
    Outcome<HttpResponse> send(RequestOptions o) { return run(m_client->httpClient().request(std::move(o))); }
    void signIn()
    {
        const auto t = m_routes->signIn(QStringLiteral("amel"));
        m_auth->setTokens(t.access, t.refresh);
    }

    // Members are destroyed from the last to the first: the log capture and the client go before
    // the authentication objects, and the back end goes last, after what talks to it.
    std::unique_ptr<TestBackend> m_backend;
    std::unique_ptr<TestSupportRoutes> m_routes;
    std::shared_ptr<OAuthInterceptor> m_oauth;
    std::shared_ptr<BackendAuthService> m_auth;
    std::unique_ptr<HttpClientWithInterceptor> m_client;
    std::unique_ptr<LogCapture> m_log;
};
