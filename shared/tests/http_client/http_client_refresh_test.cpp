// SPDX-License-Identifier: MIT
// The bearer token, the refresh and retry of expired tokens, and the error log lines.
#include "http_client_test.h"

#include <QTcpServer>
#include <QtTest>

namespace {

// Remembers the order in which errors reach the chain, ahead of the refresh hook.
class ArrivalRecorder : public Interceptor {
public:
    // Returns next() so the error travels on unchanged. The parallel test adds the recorder ahead
    // of the other interceptors, so a path is noted before any refresh for it can begin.
    QCoro::Task<InterceptorFlow> onError(HttpException &error) override
    {
        arrivals << error.requestOptions().path;
        co_return InterceptorFlow::next();
    }
    QStringList arrivals;
};

} // namespace

// Runs the same request through three session states: before sign-in, signed in and closed. The
// secure flag is the lambda's only argument, so a differing header can come only from the flag or
// the session.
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
    // A closed session is not the same as one that never began: the scheme still goes out with an
    // empty token. The client records "Bearer ", the server echoes "Bearer", and the trim makes
    // the two match.
    QCOMPARE(authorizationSent(true), QStringLiteral("Bearer "));
    QCOMPARE(m_auth->authorisation(), QStringLiteral("Bearer "));
}

// Follows one request through the whole recovery: a 401, a refresh, then a second try with the new
// token. The caller sees only the final 200.
void HttpClientTest::expiredTokenIsRefreshedAndRetried()
{
    signIn();
    // Kept before the refresh replaces it, both to prove that the token changed and to search the
    // log for it afterwards.
    const QString oldToken = m_auth->accessToken();
    // Only the back end's view changes here. The client still holds the token and sends it, which
    // is what brings on the 401.
    m_routes->expireAccessTokens();
    const auto out = send(options(kSecureEcho + QStringLiteral("one"), true));
    QVERIFY(!out.error);
    QCOMPARE(out.value->statusCode, 200);
    QVERIFY(m_auth->accessToken() != oldToken);
    QCOMPARE(text(*out.value->data, "authorization"), QStringLiteral("Bearer ") + m_auth->accessToken());
    // The whole list is compared, so an additional line or a changed order fails too. The path is
    // logged from its first "api", which drops "/test/".
    QCOMPARE(m_log->lines(),
             (QStringList{
                 QStringLiteral("[tasklora-client] [ERROR] ERROR[401] => PATH: api/secure/echo/one"),
                 QStringLiteral("[tasklora-client] [INFO] start refresh"),
                 QStringLiteral("[tasklora-client] [INFO] refresh result true"),
                 QStringLiteral("[tasklora-client] [INFO] TOKEN REFRESHED"),
             }));
    // The raw bytes also hold the terminal colour codes that lines() leaves out: ESC[31m turns the
    // error line red and ESC[0m resets it.
    QCOMPARE(m_log->raw.first(),
             QByteArray("\x1b[31m[tasklora-client] [ERROR] ERROR[401] => PATH: api/secure/echo/one\x1b[0m"));
    QCOMPARE(m_auth->closeCount, 0);
    // Two requests: the one answered 401 and its retry.
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("one")).size(), 2);
    // No token in any log line.
    for (const QByteArray &line : m_log->raw)
        QVERIFY(!line.contains(m_auth->accessToken().toUtf8()) && !line.contains(oldToken.toUtf8()));
}

// When the back end refuses the refresh there is nothing to retry with, so the caller gets the 401
// and the session ends.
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
    // One request only: a refused refresh is not followed by a retry.
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("two")).size(), 1);
}

void HttpClientTest::failedRetry_data()
{
    // retryStatus is what the second try is answered with; closes is how often the session must
    // have been closed by then.
    QTest::addColumn<int>("retryStatus");
    QTest::addColumn<int>("closes");
    // clang-format off
    QTest::newRow("retry refused with 401 ends the session") << 401 << 1;
    QTest::newRow("retry answering 500 leaves the session alone") << 500 << 0;
    QTest::newRow("retry answering 404 leaves the session alone") << 404 << 0;
    // clang-format on
}

// The refresh itself succeeds here and the retry fails. Only another 401 says that the session is
// no longer accepted; other statuses concern the request alone.
void HttpClientTest::failedRetry()
{
    QFETCH(int, retryStatus);
    QFETCH(int, closes);
    signIn();
    const QString path = QStringLiteral("^/test/api/secure/echo/three$");
    // The two prepared answers are used up in order, the first by the original request and the
    // second by the retry. In the 500 row that gives 401, refresh, 500, and the caller sees 500.
    // The token was never expired, so the prepared 401 alone starts the refresh.
    m_backend->failNext("GET", path, Response::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("expired")));
    m_backend->failNext("GET", path, Response::error(retryStatus, QStringLiteral("X"), QStringLiteral("retry")));
    const auto e = send(options(kSecureEcho + QStringLiteral("three"), true)).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, retryStatus); // the retry's error, not the first one
    QCOMPARE(m_auth->closeCount, closes);
    // Still one in the 401 row: a retry that is refused does not start a second refresh, which
    // could otherwise go round without end.
    QCOMPARE(m_auth->refreshCount, 1);
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("three")).size(), 2);
}

void HttpClientTest::unsecuredRequestsAreNeverRetried()
{
    // A valid token is held, so the 401 below comes from leaving it out and not from its age.
    signIn();
    // Not marked secure: the 401 is the back end's answer and reaches the caller as it is.
    const auto e = send(options(kSecureEcho + QStringLiteral("bare"), false)).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 401);
    QCOMPARE(m_auth->refreshCount, 0);
    QCOMPARE(m_auth->closeCount, 0);
    QCOMPARE(m_backend->requestsTo(kSecureEcho + QStringLiteral("bare")).size(), 1);
}

// A late 401 must not be repaired with the tokens of whoever is signed in by then.
void HttpClientTest::requestOfAnEndedSessionIsNeverRetried()
{
    signIn();
    m_routes->expireAccessTokens();
    // While the request is under way, the user signs out and another signs in.
    m_backend->delay("GET", QStringLiteral("^/test/api/secure/echo/slow$"), 300);
    // Declared before the task that fills it, so it is destroyed after it.
    Outcome<HttpResponse> out;
    QCoro::Task<> running
        = captureOutcome(m_client->httpClient().request(options(kSecureEcho + QStringLiteral("slow"), true)), out);
    // The counter and the tokens change together, while the request still carries the first user's
    // token.
    ++m_auth->epoch;
    const auto other = m_routes->signIn(QStringLiteral("yacine"));
    m_auth->setTokens(other.access, other.refresh);
    // Keeps the event loop running, without which the delayed answer would never be delivered.
    QVERIFY(QTest::qWaitFor([&] { return out.done; }, 10000));
    const auto e = out.errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 401);
    QCOMPARE(m_auth->refreshCount, 0);
    // A second request here would have repeated the first user's call under the second user's
    // token.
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
    // Zero is no HTTP status, so it can select the time-out case without a column of its own.
    if (refreshStatus) {
        m_backend->failNext("POST", refresh,
                            Response::error(refreshStatus, QStringLiteral("SERVER"), QStringLiteral("down")));
    } else {
        // The limit is set on the client that performs the refresh, not on the one making the
        // request. At 200 ms against a delay of 3000 ms it gives up long before the answer.
        m_auth->identity().setTransferTimeout(std::chrono::milliseconds(200));
        m_backend->delay("POST", refresh, 3000);
    }
    const auto e = send(options(kSecureEcho + QStringLiteral("down"), true)).errorAs<HttpException>();
    QVERIFY(e);
    // A connection failure for the caller, not a refusal that would sign the user out.
    QVERIFY(!e->response());
    QCOMPARE(e->kind(), HttpErrorKind::connectionError);
    QCOMPARE(m_auth->closeCount, 0);
    // The expired token stays in place, because the back end never said that the session was over.
    QVERIFY(!m_auth->accessToken().isEmpty());
}

// Several requests share the fate of one refresh that times out. Each caller must get its own
// error, and none may be left waiting.
void HttpClientTest::refreshThatNeverAnswersFailsTheQueuedErrors()
{
    signIn();
    m_routes->expireAccessTokens();
    // 300 ms against a delay of 5000 ms, so the refresh is sure to time out.
    m_auth->identity().setTransferTimeout(std::chrono::milliseconds(300));
    m_backend->delay("POST", QStringLiteral("^/test/token/refresh$"), 5000);
    // Declared before the runners, so that each outcome outlives the task writing to it.
    Outcome<HttpResponse> outs[3];
    std::vector<QCoro::Task<>> runners;
    // All three are started before any is awaited, so their 401s can gather behind the first
    // refresh.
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

// Checks the queue from three sides: the order in which errors arrive, the requests seen by the
// back end and the lines in the log. All three must tell the same order.
void HttpClientTest::parallel401sAreHandledOneAfterAnotherInArrivalOrder()
{
    // A client of its own, since the recorder has to stand ahead of the refresh hook, and the
    // shared client is built with its hook already first.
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
    // Each queued 401 gets a refresh of its own, although the first has already renewed the token.
    // This differs from a refresh that times out, where one failure settles all that wait.
    QCOMPARE(m_auth->refreshCount, 3);
    QCOMPARE(m_auth->closeCount, 0);
    // Three and not more: the retries succeed, so they bring no further errors to the chain.
    QCOMPARE(recorder->arrivals.size(), 3);

    // After the three first tries: refresh, its retry, refresh, its retry, ... in arrival order.
    QStringList road;
    // Keeping only the 200s drops the three refused first tries and leaves the refreshes and
    // retries.
    for (const auto &r : m_backend->requests()) {
        if (r.status == 200)
            road << r.request.path;
    }
    // The arrival order is not fixed, so the expectation is built from what was recorded. Arrivals
    // 1, 0, 2 would give refresh, 1, refresh, 0, refresh, 2.
    QStringList expected;
    for (const QString &path : recorder->arrivals)
        expected << QStringLiteral("/test/token/refresh") << path;
    QCOMPARE(road, expected);
    QStringList taken;
    // Log lines hold the shortened path, so "/test/" is put back before comparing:
    // "api/secure/echo/0" becomes "/test/api/secure/echo/0".
    for (const QString &line : m_log->lines()) {
        if (line.contains(QLatin1String("ERROR[401]")))
            taken << QLatin1Char('/') + QStringLiteral("test/") + line.section(QStringLiteral("PATH: "), 1);
    }
    QCOMPARE(taken, recorder->arrivals);
}

// The form has to be sent twice, so the first try must not use it up or alter it.
void HttpClientTest::multipartBodySurvivesTheRetry()
{
    signIn();
    m_routes->expireAccessTokens();
    QByteArray file;
    // Steps of 7 reach all 256 byte values within the first 256 rounds, zero bytes and line ends
    // among them, so any text handling of the file would show.
    for (int i = 0; i < 3000; ++i)
        file += char(i * 7);
    // Looks like a part delimiter inside the content; it must travel as plain data and not end the
    // part.
    file += "\r\n--tasklora-boundary-fake\r\n";
    RequestOptions o = options(kSecureEcho + QStringLiteral("upload"), true, "POST");
    MultipartForm form;
    form.fields.append({QStringLiteral("files"), MultipartFile{QStringLiteral("a.bin"), QString(), file}});
    form.fields.append(
        {QStringLiteral("files"), MultipartFile{QStringLiteral("b.png"), QStringLiteral("image/png"), "png"}});
    o.body = form;
    // Given without a boundary; the header that is sent has one added, as checked below.
    o.contentType = QStringLiteral("multipart/form-data");
    const auto out = send(o);
    QVERIFY(!out.error);
    const auto tries = m_backend->requestsTo(kSecureEcho + QStringLiteral("upload"));
    QCOMPARE(tries.size(), 2);
    QCOMPARE(tries[0].status, 401);
    QCOMPARE(tries[1].status, 200);
    // Equal bodies and equal headers together mean that the boundary is the same on both tries.
    QCOMPARE(tries[1].request.body, tries[0].request.body);
    QCOMPARE(tries[1].request.header("Content-Type"), tries[0].request.header("Content-Type"));
    QVERIFY(tries[0].request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    QVERIFY(tries[0].request.body.contains(file));
    // Both files use one field name and both must arrive, the second not replacing the first.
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
    // Listening for a moment obtains a free port from the system; once it is closed, connecting
    // there is refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    unreachable.httpClient().setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    const auto e2 = run(unreachable.httpClient().get(QStringLiteral("/missions"))).errorAs<HttpException>();
    QVERIFY(e2);
    QVERIFY(!e2->response());

    // Just these two lines, with no "start refresh" among them. Without an answer the status is
    // written as "null", and a path without "api" is logged whole.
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
    // Built with false, this client reports errors straight to the caller, unlike the default one
    // used elsewhere. It has to, if the refresh itself is not to set off another refresh.
    HttpClientWithInterceptor identity(false);
    identity.httpClient().setBaseUrl(m_backend->baseUrl());
    RequestOptions o = options(kSecureEcho + QStringLiteral("id"), true);
    // Set by hand, since the token interceptor is added only to the shared client.
    o.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer stale"));
    const auto e = run(identity.httpClient().request(o)).errorAs<HttpException>();
    QVERIFY(e);
    QCOMPARE(e->response()->statusCode, 401);
    QCOMPARE(e->response()->statusMessage, QStringLiteral("Unauthorized"));
    QCOMPARE(m_auth->refreshCount, 0);
    QCOMPARE(m_auth->closeCount, 0);
    // The hook writes a line even for errors it does not handle, so an empty log shows that it
    // took no part.
    QVERIFY(m_log->lines().isEmpty());
}
