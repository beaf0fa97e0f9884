// SPDX-License-Identifier: MIT
// The client on the wire: headers, bodies, statuses, time-outs, redirects and bounded answers.
#include "http_client_test.h"

#include "api_routes.h"
#include "http/url_encoding.h"
#include "services/config/app_config.h"
#include "services/failures/failure.h"
#include "services/failures/failure_mapping.h"
#include "services/locator/locator.h"
#include "wire_json_limits.h"

#include <QTcpServer>
#include <QtTest>

// Qt Test calls this before every test function and every data row, so each starts with a new back
// end, new counters and an empty session. The order matters: routes and service need the running
// back end, and the client comes after the service is registered.
void HttpClientTest::init()
{
    // The name given here is the first bracket of the log lines that the tests compare, and the
    // level lets the INFO lines through.
    tasklora::Logger::init(QStringLiteral("tasklora-client"), logging::Level::Debug);
    m_backend = testbackend::startSeededBackend();
    QVERIFY(m_backend);
    m_routes = std::make_unique<TestSupportRoutes>(*m_backend);
    // One token object shared by the interceptor and the service: tokens set through the service
    // are the ones the interceptor sends.
    const auto bearer = std::make_shared<BearerToken>();
    m_oauth = std::make_shared<OAuthInterceptor>(bearer);
    m_auth = std::make_shared<BackendAuthService>(m_backend->baseUrl(), bearer);
    // The locator outlives a single test, so earlier registrations are cleared before the new
    // service goes in.
    Locator::instance().reset();
    Locator::instance().registerSingleton<BSAuthService>(m_auth);
    // As the facade builds it: the refresh hook first, then the token interceptor.
    m_client = std::make_unique<HttpClientWithInterceptor>();
    m_client->httpClient().setBaseUrl(m_backend->baseUrl());
    m_client->httpClient().addInterceptor(m_oauth);
    // Capturing starts last, so lines written during the set-up stay out of the comparisons.
    m_log = std::make_unique<LogCapture>();
}

// Takes things down in roughly the reverse order of init(): the client goes before the service it
// relies on, the locator gives up its reference before m_auth does, and the back end goes last
// because the routes were built on it.
void HttpClientTest::cleanup()
{
    m_log.reset();
    m_client.reset();
    Locator::instance().reset();
    m_auth.reset();
    m_routes.reset();
    m_backend.reset();
}

// Sends one request full of awkward characters and compares both the raw address and the decoded
// values that the server saw.
void HttpClientTest::headersQueryAndPathOnTheWire()
{
    HttpClient client;
    client.setBaseUrl(m_backend->baseUrl() + QStringLiteral("/test")); // a base with a path keeps it
    // Without encoding, "?" would begin the query and "#" the fragment. The segment "C++ a?c#d"
    // goes out as "C%2B%2B%20a%3Fc%23d".
    RequestOptions o = options(QStringLiteral("/open/echo/") + encodePathSegment(QStringLiteral("C++ a?c#d")), false);
    o.headers.set(QStringLiteral("x-tag"), QStringLiteral("first"));
    o.headers.set(QStringLiteral("X-Tag"), QStringLiteral("second")); // same header, any case
    o.headers.set(QStringLiteral("X-Turnstile-Token"), std::nullopt); // no value: not sent
    // One entry for each kind of value. A list repeats its key, an empty list leaves no trace, an
    // empty string stays as "empty=", and a number is written as text, which gives the query
    // compared below.
    o.queryParameters = {{QStringLiteral("q"), QStringLiteral("C++ & co=1")},
                         {QStringLiteral("category"), QStringList{QStringLiteral("a"), QStringLiteral("b")}},
                         {QStringLiteral("none"), QStringList{}},
                         {QStringLiteral("empty"), QString()},
                         {QStringLiteral("n"), 42}};
    const auto out = run(client.request(o));
    // Prints the cause before the check below ends the test, which by itself would not show it.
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
    // The base ends with "/" and the path begins with one; the address must have a single "/"
    // between them.
    slash.baseUrl = QStringLiteral("http://h/v1/");
    slash.path = QStringLiteral("/users/") + encodePathSegment(QStringLiteral("a/b"));
    QCOMPARE(slash.uri().toEncoded(), QByteArray("http://h/v1/users/a%2Fb"));
    // Answer headers are found in any case.
    QCOMPARE(out.value->headers.value(QStringLiteral("content-type")), QStringLiteral("application/json"));
}

// This test names no content type itself, so the header has to follow from the kind of body.
void HttpClientTest::bodiesAndContentTypes()
{
    HttpClient &client = m_client->httpClient();
    RequestOptions json = options(kOpenEcho + QStringLiteral("j"), false, "POST");
    // The keys are out of alphabetical order and one number is 1.0, so the exact comparison shows
    // that order is kept and 1.0 does not shrink to 1.
    json.body = WireJson{{"b", 1}, {"a", 1.0}};
    QVERIFY(!send(json).error);
    const auto &jsonReq = m_backend->requests().last().request;
    QCOMPARE(jsonReq.body, QByteArray(R"({"b":1,"a":1.0})"));
    QCOMPARE(jsonReq.header("Content-Type"), QByteArray("application/json"));

    RequestOptions form = options(kOpenEcho + QStringLiteral("f"), false, "POST");
    // In a form body a bare "+" means a space, so the one in the user name must become %2B. The
    // empty client_id is sent as "client_id=" and not dropped.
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
    // A plain client without interceptors, so the errors checked here are the client's own.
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

    // 304 is neither a success nor a 4xx or 5xx status, and it still ends as an error with its
    // answer attached.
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
    // No message here, unlike the 400 above, whose message names the status.
    QVERIFY(!e->message());
}

void HttpClientTest::connectionRefusedHasNoAnswer()
{
    HttpClient client;
    QTcpServer closed;
    // Binding and then closing gives a port on which nothing listens.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    client.setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    // The query carries a value that must not leak. The message is later compared in full, so
    // neither the address nor the parameter can be part of it.
    const auto e = run(client.get(QStringLiteral("/x"), {{QStringLiteral("token"), QStringLiteral("secret")}}))
                       .errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->kind(), HttpErrorKind::connectionError);
    QVERIFY(!e->response());
    QCOMPARE(e->message(), QStringLiteral("Connection refused"));
}

// Counts connections at the server to show that the early one is used again and not merely opened.
void HttpClientTest::thePreconnectedConnectionServesTheFirstRequest()
{
    QVERIFY(!m_backend->servers().isEmpty());
    int connections = 0;
    // Connected before preconnect() is called, so that the first connection cannot be missed.
    connect(m_backend->servers().first(), &QTcpServer::newConnection, this, [&connections] { ++connections; });
    m_client->httpClient().preconnect();
    // The back end sees the connection before any request is made.
    QTRY_COMPARE_WITH_TIMEOUT(connections, 1, 10000);
    QVERIFY(m_backend->requests().isEmpty());
    const auto out = send(options(kOpenEcho + QStringLiteral("first"), false));
    QVERIFY(!out.error);
    QCOMPARE(m_backend->requests().size(), 1);
    // Still one after the request: a client that opened a fresh connection would have made it two.
    QCOMPARE(connections, 1);

    // Without a base address there is nothing to open.
    HttpClient client;
    // There is nothing to compare; the call just has to return.
    client.preconnect();
}

void HttpClientTest::bytesResponseKeepsTheBody()
{
    // The length is given because the literal contains a zero byte. Without it the array would end
    // after 9 of the 13 bytes.
    const QByteArray pdf("%PDF-1.4\n\x00\x01\x02\xff", 13);
    m_backend->addRoute("GET", QStringLiteral("/test/receipt"),
                        [pdf](const testbackend::Request &) { return Response::raw(pdf, "application/pdf"); });
    RequestOptions o = options(QStringLiteral("/test/receipt"), false);
    o.responseType = ResponseType::Bytes;
    const auto out = send(o);
    QVERIFY(!out.error);
    QCOMPARE(out.value->bytes, pdf);
    // In bytes mode the body is not parsed, so the JSON side of the answer stays empty.
    QVERIFY(!out.value->data);
}

// A time-out on the request itself has its own kind. That differs from a refresh that times out,
// which reaches the caller as connectionError.
void HttpClientTest::transferTimeoutIsAConnectionTimeout()
{
    HttpClient client;
    client.setBaseUrl(m_backend->baseUrl());
    QCOMPARE(client.transferTimeout(), std::chrono::milliseconds(30000));
    // 200 ms against a delay of 3000 ms leaves a wide margin, so a slow machine does not change
    // the result.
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
    // Chooses what could leak: true sends a form with a password, false a GET with the bearer
    // token.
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
    // Secure is the opposite of signInPost: the GET carries the bearer, while the sign-in has no
    // token yet and carries the password in its body.
    RequestOptions o = options(QStringLiteral("/test/api/moved"), !signInPost, signInPost ? "POST" : "GET");
    std::optional<HttpException> e;
    if (signInPost) {
        // The sign-in goes through a client built without the refresh handling, the same kind that
        // identityClientNeverRefreshes() uses.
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
    // The check that matters most: the second server received no request at all, not even one
    // without credentials.
    QVERIFY(other->requests().isEmpty());
}

// The counterpart of the refused redirects: within one origin the redirect is followed and the
// bearer goes along.
void HttpClientTest::sameOriginRedirectIsFollowed()
{
    // A full address rather than a bare path, so the client has to compare origins and cannot take
    // every absolute target for a foreign one.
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
    // Gives the second server the echo route too, so the request succeeds there and reports what
    // it received.
    TestSupportRoutes otherRoutes(*other);
    signIn();
    // A secured request sent elsewhere (another base address) leaves without the bearer.
    RequestOptions o = options(kOpenEcho + QStringLiteral("elsewhere"), true);
    o.baseUrl = other->baseUrl();
    // Even a header set by the caller is removed, so the rule does not depend on who wrote the
    // token.
    o.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer set-by-hand"));
    const auto out = send(o);
    QVERIFY(!out.error);
    QCOMPARE(text(*out.value->data, "authorization"), QStringLiteral("<none>"));
    // Looks at the request as it was received, beside the echoed text, to show that the header is
    // absent and not just empty.
    QVERIFY(!other->requests().first().request.hasHeader("Authorization"));
}

// Covers the limits on size, separately for parsed and raw answers, and then the limit on nesting.
void HttpClientTest::answersAreBounded()
{
    const QByteArray big(64 * 1024, 'x');
    // The quotes make the 65536 letters a valid JSON string of 65538 bytes, so only its size can
    // be the reason for refusing it.
    m_backend->addRoute("GET", QStringLiteral("/test/big"), [big](const testbackend::Request &) {
        return Response::raw("\"" + big + "\"", "application/json");
    });
    HttpClient client;
    client.setBaseUrl(m_backend->baseUrl());
    QCOMPARE(client.maxJsonBytes(), qint64(64 * 1024 * 1024));
    QCOMPARE(client.maxRawBytes(), qint64(32 * 1024 * 1024));
    // The configured client reads as much as the parser takes from the back end.
    HttpClient configured;
    AppConfig::applyHttpLimits(configured);
    QCOMPARE(configured.maxJsonBytes(), qint64(kWireJsonRestMaxBytes));
    // 16 KiB for JSON and 1 MiB for raw bytes. The 65538 byte answer lies between them, so the
    // same address is refused in one mode and accepted in the other.
    client.setMaxAnswerBytes(16 * 1024, 1024 * 1024);
    const auto refused = run(client.get(QStringLiteral("/test/big")));
    auto e = refused.errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->kind(), HttpErrorKind::unknown);
    QCOMPARE(e->message(), QStringLiteral("The answer is too large"));
    // A state holder sees a failure of the family.
    try {
        // rethrow() turns the stored error into the failure type that state holders catch; any
        // other type ends in the catch-all and fails the test.
        FailureMapping::rethrow(refused.error);
    } catch (const ConnectionFailure &) {
    } catch (...) {
        QFAIL("a refused answer is not a connection failure");
    }
    // Bytes have their own, larger limit.
    RequestOptions bytes = options(QStringLiteral("/test/big"), false);
    bytes.responseType = ResponseType::Bytes;
    const auto out = run(client.request(bytes));
    QVERIFY(!out.error);
    // The two extra bytes are the quotes around the letters.
    QCOMPARE(out.value->bytes.size(), big.size() + 2);

    // Nesting is bounded too.
    for (const int depth : {60, 100}) {
        const QByteArray nested = QByteArray(depth, '[') + QByteArray(depth, ']');
        // A prepared answer serves one request, so each round sets its own. With status 200 it
        // counts as a success, which leaves the parser to refuse it.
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

// A body of "null" is valid JSON and the request succeeds, but the caller finds no data. Code
// reading the answer must test for data before using it.
void HttpClientTest::jsonNullIsNoResult()
{
    m_backend->addRoute("GET", QStringLiteral("/test/null"),
                        [](const testbackend::Request &) { return Response::raw("null", "application/json"); });
    const auto out = send(options(QStringLiteral("/test/null"), false));
    QVERIFY(!out.error);
    QVERIFY(!out.value->data);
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

// The cut is made at the first "api" wherever it stands, even inside a word. In "/v1/api/mission"
// it is at index 4, which leaves "api/mission"; in "/rapid/api/x" it is at index 2, which leaves
// "apid/api/x". A path without it stays whole.
void HttpClientTest::shortenPath()
{
    QFETCH(QString, path);
    QFETCH(QString, shortened);
    QCOMPARE(AuthInterceptor::_shortenPath(path), shortened);
}

// Supplies main() with an application object, which the event loop behind the network calls needs.
QTEST_MAIN(HttpClientTest)
#include "moc_http_client_test.cpp"
