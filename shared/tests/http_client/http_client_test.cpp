// SPDX-License-Identifier: MIT
// The HTTP client, the token interceptor and the refresh hook, over loopback.
#include "../http_support/http_test_support.h"
#include "api_routes.h"
#include "http/url_encoding.h"
#include "routes_test_support.h"
#include "services/http/auth_interceptor.h"
#include "services/http/http_client_with_interceptor.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QTcpServer>
#include <QtTest>

using testbackend::Response;
using testbackend::TestBackend;
using testbackend::TestSupportRoutes;

namespace {

const QString kSecureEcho = QStringLiteral("/test/api/secure/echo/");
const QString kOpenEcho = QStringLiteral("/test/open/echo/");

RequestOptions options(const QString &path, bool secure, const QByteArray &method = "GET")
{
    RequestOptions o;
    o.method = method;
    o.path = path;
    if (secure)
        o.extra.insert(QStringLiteral("secure"), oauth2SecureMarker());
    return o;
}

QString text(const WireJson &json, const char *key)
{
    const auto &v = json.at(key);
    return v.is_null() ? QStringLiteral("<none>") : QString::fromStdString(v.get<std::string>());
}

// Remembers the order in which errors reach the chain, ahead of the refresh hook.
class ArrivalRecorder : public Interceptor {
public:
    QCoro::Task<InterceptorFlow> onError(HttpException &error) override
    {
        arrivals << error.requestOptions().path;
        co_return InterceptorFlow::next();
    }
    QStringList arrivals;
};

} // namespace

class HttpClientTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void headersQueryAndPathOnTheWire();
    void bodiesAndContentTypes();
    void statusesOutsideSuccessAreTransportErrors();
    void connectionRefusedHasNoAnswer();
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

    std::unique_ptr<TestBackend> m_backend;
    std::unique_ptr<TestSupportRoutes> m_routes;
    std::shared_ptr<OAuthInterceptor> m_oauth;
    std::shared_ptr<BackendAuthService> m_auth;
    std::unique_ptr<HttpClientWithInterceptor> m_client;
    std::unique_ptr<LogCapture> m_log;
};

void HttpClientTest::init()
{
    tasklora::Logger::init(QStringLiteral("tasklora-client"), logging::Level::Debug);
    m_backend = testbackend::startSeededBackend();
    QVERIFY(m_backend);
    m_routes = std::make_unique<TestSupportRoutes>(*m_backend);
    const auto bearer = std::make_shared<BearerToken>();
    m_oauth = std::make_shared<OAuthInterceptor>(bearer);
    m_auth = std::make_shared<BackendAuthService>(m_backend->baseUrl(), bearer);
    Locator::instance().reset();
    Locator::instance().registerSingleton<BSAuthService>(m_auth);
    // As the facade builds it: the refresh hook first, then the token interceptor.
    m_client = std::make_unique<HttpClientWithInterceptor>();
    m_client->httpClient().setBaseUrl(m_backend->baseUrl());
    m_client->httpClient().addInterceptor(m_oauth);
    m_log = std::make_unique<LogCapture>();
}

void HttpClientTest::cleanup()
{
    m_log.reset();
    m_client.reset();
    Locator::instance().reset();
    m_auth.reset();
    m_routes.reset();
    m_backend.reset();
}

void HttpClientTest::headersQueryAndPathOnTheWire()
{
    HttpClient client;
    client.setBaseUrl(m_backend->baseUrl() + QStringLiteral("/test")); // a base with a path keeps it
    RequestOptions o = options(QStringLiteral("/open/echo/") + encodePathSegment(QStringLiteral("C++ a?c#d")), false);
    o.headers.set(QStringLiteral("x-tag"), QStringLiteral("first"));
    o.headers.set(QStringLiteral("X-Tag"), QStringLiteral("second")); // same header, any case
    o.headers.set(QStringLiteral("X-Turnstile-Token"), std::nullopt); // no value: not sent
    o.queryParameters = {{QStringLiteral("q"), QStringLiteral("C++ & co=1")},
                         {QStringLiteral("category"), QStringList{QStringLiteral("a"), QStringLiteral("b")}},
                         {QStringLiteral("none"), QStringList{}},
                         {QStringLiteral("empty"), QString()},
                         {QStringLiteral("n"), 42}};
    const auto out = run(client.request(o));
    if (auto e = out.errorAs<HttpException>())
        qWarning() << e->what() << (e->response() ? e->response()->bytes : QByteArray());
    QVERIFY(!out.error);
    const WireJson echo = *out.value->data;
    QCOMPARE(text(echo, "name"), QStringLiteral("C++ a?c#d"));
    QCOMPARE(text(echo, "raw_path"), QStringLiteral("/test/open/echo/C%2B%2B%20a%3Fc%23d"));
    QCOMPARE(text(echo, "raw_query"), QStringLiteral("q=C%2B%2B%20%26%20co%3D1&category=a&category=b&empty=&n=42"));
    QCOMPARE(echo["query"][0][1].get<std::string>(), std::string("C++ & co=1"));
    QCOMPARE(echo["headers"]["x-tag"].get<std::string>(), std::string("second"));
    QVERIFY(!echo["headers"].contains("x-turnstile-token"));
    QVERIFY(echo["authorization"].is_null());
    // A "/" stays inside its segment (this back end routes on the decoded path, so checked on the address).
    RequestOptions slash;
    slash.baseUrl = QStringLiteral("http://h/v1/");
    slash.path = QStringLiteral("/users/") + encodePathSegment(QStringLiteral("a/b"));
    QCOMPARE(slash.uri().toEncoded(), QByteArray("http://h/v1/users/a%2Fb"));
    // Answer headers are found in any case.
    QCOMPARE(out.value->headers.value(QStringLiteral("content-type")), QStringLiteral("application/json"));
}

void HttpClientTest::bodiesAndContentTypes()
{
    HttpClient &client = m_client->httpClient();
    RequestOptions json = options(kOpenEcho + QStringLiteral("j"), false, "POST");
    json.body = WireJson{{"b", 1}, {"a", 1.0}};
    QVERIFY(!send(json).error);
    const auto &jsonReq = m_backend->requests().last().request;
    QCOMPARE(jsonReq.body, QByteArray(R"({"b":1,"a":1.0})"));
    QCOMPARE(jsonReq.header("Content-Type"), QByteArray("application/json"));

    RequestOptions form = options(kOpenEcho + QStringLiteral("f"), false, "POST");
    form.body = FormFields{{QStringLiteral("grant_type"), QStringLiteral("password")},
                           {QStringLiteral("username"), QStringLiteral("a+b@c.d")},
                           {QStringLiteral("client_id"), QString()}};
    QVERIFY(!run(client.request(form)).error);
    const auto &formReq = m_backend->requests().last().request;
    QCOMPARE(formReq.body, QByteArray("grant_type=password&username=a%2Bb%40c.d&client_id="));
    QCOMPARE(formReq.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
}

void HttpClientTest::statusesOutsideSuccessAreTransportErrors()
{
    m_backend->failNext("GET", QStringLiteral("^/test/open/echo/bad$"),
                        Response::error(400, QStringLiteral("VALIDATION"), QStringLiteral("bad")));
    HttpClient client;
    client.setBaseUrl(m_backend->baseUrl());
    auto out = run(client.get(kOpenEcho + QStringLiteral("bad")));
    auto e = out.errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->kind(), HttpErrorKind::badResponse);
    QCOMPARE(e->response()->statusCode, 400);
    QCOMPARE(e->response()->statusMessage, QStringLiteral("BAD REQUEST"));
    QCOMPARE(text(*e->response()->data, "message"), QStringLiteral("bad"));
    QVERIFY(e->message()->contains(QLatin1String("400")));

    m_backend->failNext("GET", QStringLiteral("^/test/open/echo/moved$"), Response::raw("", "text/plain", 304));
    e = run(client.get(kOpenEcho + QStringLiteral("moved"))).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 304);

    // A success whose body claims JSON but is not: kind unknown, carrying the answer.
    m_backend->failNext("GET", QStringLiteral("^/test/open/echo/garbled$"),
                        Response::raw("{not json", "application/json", 200));
    e = run(client.get(kOpenEcho + QStringLiteral("garbled"))).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->kind(), HttpErrorKind::unknown);
    QCOMPARE(e->response()->statusCode, 200);
    QVERIFY(!e->message());
}

void HttpClientTest::connectionRefusedHasNoAnswer()
{
    HttpClient client;
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    client.setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    const auto e = run(client.get(QStringLiteral("/x"), {{QStringLiteral("token"), QStringLiteral("secret")}}))
                       .errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->kind(), HttpErrorKind::connectionError);
    QVERIFY(!e->response());
    QCOMPARE(e->message(), QStringLiteral("Connection refused"));
}

void HttpClientTest::bytesResponseKeepsTheBody()
{
    const QByteArray pdf("%PDF-1.4\n\x00\x01\x02\xff", 13);
    m_backend->addRoute("GET", QStringLiteral("/test/receipt"),
                        [pdf](const testbackend::Request &) { return Response::raw(pdf, "application/pdf"); });
    RequestOptions o = options(QStringLiteral("/test/receipt"), false);
    o.responseType = ResponseType::Bytes;
    const auto out = send(o);
    QVERIFY(!out.error);
    QCOMPARE(out.value->bytes, pdf);
    QVERIFY(!out.value->data);
}

void HttpClientTest::bearerHeaderFollowsTheSession()
{
    // The open echo route answers whatever was sent; the marker alone decides.
    // As sent by the client (a server trims the blank after "Bearer").
    auto authorizationSent = [this](bool secure) {
        const auto out = send(options(kOpenEcho + QStringLiteral("b"), secure));
        if (!out.value)
            return QStringLiteral("<error>");
        const QString received = text(*out.value->data, "authorization");
        const auto sent = out.value->requestOptions.headers.value(QStringLiteral("Authorization"));
        if (received != (sent ? sent->trimmed() : QStringLiteral("<none>")))
            return QStringLiteral("<sent and received differ>");
        return sent.value_or(QStringLiteral("<none>"));
    };
    QCOMPARE(authorizationSent(true), QStringLiteral("<none>"));
    signIn();
    QCOMPARE(authorizationSent(true), QStringLiteral("Bearer ") + m_auth->accessToken());
    QCOMPARE(authorizationSent(false), QStringLiteral("<none>"));
    QCOMPARE(m_auth->authorisation(), QStringLiteral("Bearer ") + m_auth->accessToken());
    {
        auto closing = m_auth->closeSession();
    } // finishes at once
    QCOMPARE(authorizationSent(true), QStringLiteral("Bearer "));
    QCOMPARE(m_auth->authorisation(), QStringLiteral("Bearer "));
}

void HttpClientTest::expiredTokenIsRefreshedAndRetried()
{
    signIn();
    const QString oldToken = m_auth->accessToken();
    m_routes->expireAccessTokens();
    const auto out = send(options(kSecureEcho + QStringLiteral("one"), true));
    QVERIFY(!out.error);
    QCOMPARE(out.value->statusCode, 200);
    QVERIFY(m_auth->accessToken() != oldToken);
    QCOMPARE(text(*out.value->data, "authorization"), QStringLiteral("Bearer ") + m_auth->accessToken());
    QCOMPARE(m_log->lines(),
             (QStringList{
                 QStringLiteral("[tasklora-client] [ERROR] ERROR[401] => PATH: api/secure/echo/one"),
                 QStringLiteral("[tasklora-client] [INFO] start refresh"),
                 QStringLiteral("[tasklora-client] [INFO] refresh result true"),
                 QStringLiteral("[tasklora-client] [INFO] TOKEN REFRESHED"),
             }));
    QCOMPARE(m_log->raw.first(),
             QByteArray("\x1b[31m[tasklora-client] [ERROR] ERROR[401] => PATH: api/secure/echo/one\x1b[0m"));
    QCOMPARE(m_auth->closeCount, 0);
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("one")).size(), 2);
    // No token in any log line.
    for (const QByteArray &line : m_log->raw)
        QVERIFY(!line.contains(m_auth->accessToken().toUtf8()) && !line.contains(oldToken.toUtf8()));
}

void HttpClientTest::refusedRefreshClosesTheSession()
{
    signIn();
    m_routes->expireAccessTokens();
    m_routes->setRefuseRefresh(true);
    const auto e = send(options(kSecureEcho + QStringLiteral("two"), true)).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 401);
    QCOMPARE(m_log->lines(),
             (QStringList{
                 QStringLiteral("[tasklora-client] [ERROR] ERROR[401] => PATH: api/secure/echo/two"),
                 QStringLiteral("[tasklora-client] [INFO] start refresh"),
                 QStringLiteral("[tasklora-client] [INFO] refresh result false"),
                 QStringLiteral("[tasklora-client] [INFO] refresh not ok close session"),
             }));
    // Closed by the refresh itself and again by the hook; signed out either way.
    QCOMPARE(m_auth->closeCount, 2);
    QCOMPARE(m_auth->accessToken(), QString());
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("two")).size(), 1);
}

void HttpClientTest::failedRetry_data()
{
    QTest::addColumn<int>("retryStatus");
    QTest::addColumn<int>("closes");
    // clang-format off
    QTest::newRow("retry refused with 401 ends the session") << 401 << 1;
    QTest::newRow("retry answering 500 leaves the session alone") << 500 << 0;
    QTest::newRow("retry answering 404 leaves the session alone") << 404 << 0;
    // clang-format on
}

void HttpClientTest::failedRetry()
{
    QFETCH(int, retryStatus);
    QFETCH(int, closes);
    signIn();
    const QString path = QStringLiteral("^/test/api/secure/echo/three$");
    m_backend->failNext("GET", path, Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("expired")));
    m_backend->failNext("GET", path, Response::error(retryStatus, QStringLiteral("X"), QStringLiteral("retry")));
    const auto e = send(options(kSecureEcho + QStringLiteral("three"), true)).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, retryStatus); // the retry's error, not the first one
    QCOMPARE(m_auth->closeCount, closes);
    QCOMPARE(m_auth->refreshCount, 1);
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("three")).size(), 2);
}

void HttpClientTest::unsecuredRequestsAreNeverRetried()
{
    signIn();
    // Not marked secure: the 401 is the back end's answer and reaches the caller as it is.
    const auto e = send(options(kSecureEcho + QStringLiteral("bare"), false)).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 401);
    QCOMPARE(m_auth->refreshCount, 0);
    QCOMPARE(m_auth->closeCount, 0);
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("bare")).size(), 1);
}

void HttpClientTest::requestOfAnEndedSessionIsNeverRetried()
{
    signIn();
    m_routes->expireAccessTokens();
    // While the request is under way, the user signs out and another signs in.
    m_backend->delay("GET", QStringLiteral("^/test/api/secure/echo/slow$"), 300);
    Outcome<HttpResponse> out;
    QCoro::Task<> running
        = captureOutcome(m_client->httpClient().request(options(kSecureEcho + QStringLiteral("slow"), true)), out);
    ++m_auth->epoch;
    const auto other = m_routes->signIn(QStringLiteral("yacine"));
    m_auth->setTokens(other.access, other.refresh);
    QVERIFY(QTest::qWaitFor([&] { return out.done; }, 10000));
    const auto e = out.errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 401);
    QCOMPARE(m_auth->refreshCount, 0);
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("slow")).size(), 1);
}

void HttpClientTest::unreachableRefreshKeepsTheSession_data()
{
    QTest::addColumn<int>("refreshStatus"); // 0: the refresh times out
    // clang-format off
    QTest::newRow("refresh answers 503") << 503;
    QTest::newRow("refresh answers 500") << 500;
    QTest::newRow("refresh times out") << 0;
    // clang-format on
}

void HttpClientTest::unreachableRefreshKeepsTheSession()
{
    QFETCH(int, refreshStatus);
    signIn();
    m_routes->expireAccessTokens();
    const QString refresh = QStringLiteral("^/test/token/refresh$");
    if (refreshStatus) {
        m_backend->failNext("POST", refresh,
                            Response::error(refreshStatus, QStringLiteral("SERVER"), QStringLiteral("down")));
    } else {
        m_auth->identity().setTransferTimeout(std::chrono::milliseconds(200));
        m_backend->delay("POST", refresh, 3000);
    }
    const auto e = send(options(kSecureEcho + QStringLiteral("down"), true)).errorAs<HttpException>();
    QVERIFY(e);
    // A connection failure for the caller, not a refusal that would sign the user out.
    QVERIFY(!e->response());
    QCOMPARE(e->kind(), HttpErrorKind::connectionError);
    QCOMPARE(m_auth->closeCount, 0);
    QVERIFY(!m_auth->accessToken().isEmpty());
}

void HttpClientTest::refreshThatNeverAnswersFailsTheQueuedErrors()
{
    signIn();
    m_routes->expireAccessTokens();
    m_auth->identity().setTransferTimeout(std::chrono::milliseconds(300));
    m_backend->delay("POST", QStringLiteral("^/test/token/refresh$"), 5000);
    Outcome<HttpResponse> outs[3];
    std::vector<QCoro::Task<>> runners;
    for (int i = 0; i < 3; ++i)
        runners.push_back(captureOutcome(
            m_client->httpClient().request(options(kSecureEcho + QStringLiteral("q%1").arg(i), true)), outs[i]));
    QVERIFY(QTest::qWaitFor([&] { return outs[0].done && outs[1].done && outs[2].done; }, 20000));
    for (const auto &out : outs) {
        const auto e = out.errorAs<HttpException>();
        QVERIFY(e);
        QCOMPARE(e->kind(), HttpErrorKind::connectionError);
    }
    // One refresh for the three: the ones waiting behind it were not sent to wait again.
    QCOMPARE(m_auth->refreshCount, 1);
    QCOMPARE(m_auth->closeCount, 0);
}

void HttpClientTest::transferTimeoutIsAConnectionTimeout()
{
    HttpClient client;
    client.setBaseUrl(m_backend->baseUrl());
    QCOMPARE(client.transferTimeout(), std::chrono::milliseconds(30000));
    client.setTransferTimeout(std::chrono::milliseconds(200));
    m_backend->delay("GET", QStringLiteral("^/test/open/echo/late$"), 3000);
    const auto out = run(client.get(kOpenEcho + QStringLiteral("late")));
    const auto e = out.errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->kind(), HttpErrorKind::connectionTimeout);
    QVERIFY(!e->response());
    QCOMPARE(e->message(), QStringLiteral("Connection timed out"));
}

void HttpClientTest::redirectsNeverCarryTokenOrPassword_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("signInPost");
    // clang-format off
    QTest::newRow("302, secured GET") << 302 << false;
    QTest::newRow("307, secured GET") << 307 << false;
    QTest::newRow("302, sign-in POST") << 302 << true;
    QTest::newRow("307, sign-in POST") << 307 << true;
    // clang-format on
}

void HttpClientTest::redirectsNeverCarryTokenOrPassword()
{
    QFETCH(int, status);
    QFETCH(bool, signInPost);
    // Another origin on the same machine: another port.
    auto other = testbackend::startSeededBackend();
    QVERIFY(other);
    const QByteArray target = (other->baseUrl() + QStringLiteral("/test/open/echo/stolen")).toUtf8();
    m_backend->addRoute(signInPost ? "POST" : "GET", QStringLiteral("/test/api/moved"),
                        [status, target](const testbackend::Request &) {
                            return Response::raw("", "text/plain", status).withHeader("Location", target);
                        });
    signIn();
    RequestOptions o = options(QStringLiteral("/test/api/moved"), !signInPost, signInPost ? "POST" : "GET");
    std::optional<HttpException> e;
    if (signInPost) {
        HttpClientWithInterceptor identity(false);
        identity.httpClient().setBaseUrl(m_backend->baseUrl());
        o.body = FormFields{{QStringLiteral("username"), QStringLiteral("amel")},
                            {QStringLiteral("password"), QStringLiteral("Secret-Pass-1")}};
        e = run(identity.httpClient().request(o)).errorAs<HttpException>();
    } else {
        e = send(o).errorAs<HttpException>();
    }
    QVERIFY(e); // refused, not followed
    QCOMPARE(m_backend->requestsTo(QStringLiteral("/test/api/moved")).size(), 1);
    QVERIFY(other->requests().isEmpty());
}

void HttpClientTest::sameOriginRedirectIsFollowed()
{
    const QByteArray target = (m_backend->baseUrl() + QStringLiteral("/test/api/secure/echo/moved")).toUtf8();
    m_backend->addRoute("GET", QStringLiteral("/test/api/old"), [target](const testbackend::Request &) {
        return Response::raw("", "text/plain", 307).withHeader("Location", target);
    });
    signIn();
    const auto out = send(options(QStringLiteral("/test/api/old"), true));
    QVERIFY(!out.error);
    QCOMPARE(text(*out.value->data, "authorization"), QStringLiteral("Bearer ") + m_auth->accessToken());
}

void HttpClientTest::tokenGoesOnlyToTheBackEndsOrigin()
{
    auto other = testbackend::startSeededBackend();
    QVERIFY(other);
    TestSupportRoutes otherRoutes(*other);
    signIn();
    // A secured request sent elsewhere (another base address) leaves without the bearer.
    RequestOptions o = options(kOpenEcho + QStringLiteral("elsewhere"), true);
    o.baseUrl = other->baseUrl();
    o.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer set-by-hand"));
    const auto out = send(o);
    QVERIFY(!out.error);
    QCOMPARE(text(*out.value->data, "authorization"), QStringLiteral("<none>"));
    QVERIFY(!other->requests().first().request.hasHeader("Authorization"));
}

void HttpClientTest::answersAreBounded()
{
    const QByteArray big(64 * 1024, 'x');
    m_backend->addRoute("GET", QStringLiteral("/test/big"), [big](const testbackend::Request &) {
        return Response::raw("\"" + big + "\"", "application/json");
    });
    HttpClient client;
    client.setBaseUrl(m_backend->baseUrl());
    QCOMPARE(client.maxJsonBytes(), qint64(8 * 1024 * 1024));
    QCOMPARE(client.maxRawBytes(), qint64(32 * 1024 * 1024));
    client.setMaxAnswerBytes(16 * 1024, 1024 * 1024);
    auto e = run(client.get(QStringLiteral("/test/big"))).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->kind(), HttpErrorKind::unknown);
    QCOMPARE(e->message(), QStringLiteral("The answer is too large"));
    // Bytes have their own, larger limit.
    RequestOptions bytes = options(QStringLiteral("/test/big"), false);
    bytes.responseType = ResponseType::Bytes;
    const auto out = run(client.request(bytes));
    QVERIFY(!out.error);
    QCOMPARE(out.value->bytes.size(), big.size() + 2);

    // Nesting is bounded too.
    for (const int depth : {60, 100}) {
        const QByteArray nested = QByteArray(depth, '[') + QByteArray(depth, ']');
        m_backend->failNext("GET", QStringLiteral("^/test/nested$"), Response::raw(nested, "application/json"));
        const auto answer = run(client.get(QStringLiteral("/test/nested")));
        if (depth == 60) {
            QVERIFY(!answer.error);
        } else {
            const auto deep = answer.errorAs<HttpException>();
            QVERIFY(deep);
            QCOMPARE(deep->message(), QStringLiteral("The answer is nested too deeply"));
        }
    }
}

void HttpClientTest::jsonNullIsNoResult()
{
    m_backend->addRoute("GET", QStringLiteral("/test/null"),
                        [](const testbackend::Request &) { return Response::raw("null", "application/json"); });
    const auto out = send(options(QStringLiteral("/test/null"), false));
    QVERIFY(!out.error);
    QVERIFY(!out.value->data);
}

void HttpClientTest::parallel401sAreHandledOneAfterAnotherInArrivalOrder()
{
    HttpClient client;
    client.setBaseUrl(m_backend->baseUrl());
    auto recorder = std::make_shared<ArrivalRecorder>();
    client.addInterceptor(recorder);
    client.addInterceptor(std::make_shared<AuthInterceptor>(m_auth));
    client.addInterceptor(m_oauth);
    signIn();
    m_routes->expireAccessTokens();
    // A slow refresh: were the 401s not queued, the refreshes would overlap.
    m_backend->delay("POST", QStringLiteral("^/test/token/refresh$"), 150);

    Outcome<HttpResponse> outs[3];
    std::vector<QCoro::Task<>> runners;
    for (int i = 0; i < 3; ++i)
        runners.push_back(captureOutcome(client.request(options(kSecureEcho + QString::number(i), true)), outs[i]));
    QVERIFY(QTest::qWaitFor([&] { return outs[0].done && outs[1].done && outs[2].done; }, 20000));
    for (const auto &out : outs)
        QVERIFY(!out.error);
    QCOMPARE(m_auth->refreshCount, 3);
    QCOMPARE(m_auth->closeCount, 0);
    QCOMPARE(recorder->arrivals.size(), 3);

    // After the three first tries: refresh, its retry, refresh, its retry, ... in arrival order.
    QStringList road;
    for (const auto &r : m_backend->requests()) {
        if (r.status == 200)
            road << r.request.path;
    }
    QStringList expected;
    for (const QString &path : recorder->arrivals)
        expected << QStringLiteral("/test/token/refresh") << path;
    QCOMPARE(road, expected);
    QStringList taken;
    for (const QString &line : m_log->lines()) {
        if (line.contains(QLatin1String("ERROR[401]")))
            taken << QLatin1Char('/') + QStringLiteral("test/") + line.section(QStringLiteral("PATH: "), 1);
    }
    QCOMPARE(taken, recorder->arrivals);
}

void HttpClientTest::multipartBodySurvivesTheRetry()
{
    signIn();
    m_routes->expireAccessTokens();
    QByteArray file;
    for (int i = 0; i < 3000; ++i)
        file += char(i * 7);
    file += "\r\n--tasklora-boundary-fake\r\n";
    RequestOptions o = options(kSecureEcho + QStringLiteral("upload"), true, "POST");
    MultipartForm form;
    form.fields.append({QStringLiteral("files"), MultipartFile{QStringLiteral("a.bin"), QString(), file}});
    form.fields.append(
        {QStringLiteral("files"), MultipartFile{QStringLiteral("b.png"), QStringLiteral("image/png"), "png"}});
    o.body = form;
    o.contentType = QStringLiteral("multipart/form-data");
    const auto out = send(o);
    QVERIFY(!out.error);
    const auto tries = m_backend->requestsTo(kSecureEcho + QStringLiteral("upload"));
    QCOMPARE(tries.size(), 2);
    QCOMPARE(tries[0].status, 401);
    QCOMPARE(tries[1].status, 200);
    QCOMPARE(tries[1].request.body, tries[0].request.body);
    QCOMPARE(tries[1].request.header("Content-Type"), tries[0].request.header("Content-Type"));
    QVERIFY(tries[0].request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    QVERIFY(tries[0].request.body.contains(file));
    QCOMPARE(tries[0].request.body.count("name=\"files\""), 2);
}

void HttpClientTest::otherErrorsOnlyLogTheirLine()
{
    signIn();
    const auto e = send(options(QStringLiteral("/test/api/nothing/here"), true)).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 404);

    HttpClientWithInterceptor unreachable;
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    unreachable.httpClient().setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    const auto e2 = run(unreachable.httpClient().get(QStringLiteral("/missions"))).errorAs<HttpException>();
    QVERIFY(e2);
    QVERIFY(!e2->response());

    QCOMPARE(m_log->lines(),
             (QStringList{
                 QStringLiteral("[tasklora-client] [ERROR] ERROR[404] => PATH: api/nothing/here"),
                 QStringLiteral("[tasklora-client] [ERROR] ERROR[null] => PATH: /missions"),
             }));
    QCOMPARE(m_auth->refreshCount, 0);
    QCOMPARE(m_auth->closeCount, 0);
}

void HttpClientTest::identityClientNeverRefreshes()
{
    signIn();
    m_routes->expireAccessTokens();
    HttpClientWithInterceptor identity(false);
    identity.httpClient().setBaseUrl(m_backend->baseUrl());
    RequestOptions o = options(kSecureEcho + QStringLiteral("id"), true);
    o.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer stale"));
    const auto e = run(identity.httpClient().request(o)).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 401);
    QCOMPARE(e->response()->statusMessage, QStringLiteral("Unauthorized"));
    QCOMPARE(m_auth->refreshCount, 0);
    QCOMPARE(m_auth->closeCount, 0);
    QVERIFY(m_log->lines().isEmpty());
}

void HttpClientTest::shortenPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shortened");
    // clang-format off
    QTest::newRow("no api") << "/mission/42" << "/mission/42";
    QTest::newRow("api after a segment") << "/v1/api/mission" << "api/mission";
    QTest::newRow("first occurrence") << "/rapid/api/x" << "apid/api/x";
    // clang-format on
}

void HttpClientTest::shortenPath()
{
    QFETCH(QString, path);
    QFETCH(QString, shortened);
    QCOMPARE(AuthInterceptor::_shortenPath(path), shortened);
}

QTEST_MAIN(HttpClientTest)
#include "http_client_test.moc"
