// SPDX-License-Identifier: MIT
// The test back end's own frame: tiles, geocoding, error bodies, overrides and chat sockets.
#include "api_routes.h"
#include "test_backend.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using testbackend::Json;
using testbackend::Response;
using testbackend::TestBackend;

// Checks the back end as a client sees it, over real loopback connections. Qt Test calls init()
// before each test and cleanup() after it, so overrides, tokens and the request log of one test
// never reach the next. get() and put() send one request, run the event loop until it finishes and
// copy the answer into a Reply. The tests set up failures, tokens and sockets through the back
// end's own methods, then compare what came over the wire with its signals and log.
class BackendFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void servesTilesAsPng();
    void tileOutOfRangeIs404();
    void geocodingSearchAndReverse();
    void unknownPathGives404WithErrorBody();
    void overridesFailDelayAndExpire();
    void securedRouteChecksBearer();
    void chatSocketAcceptsOnlyChatPaths();
    void passwordResetNeedsItsToken();
    void ownerOnlyServesThisUsersConnections();
    void aStoppedBackEndKeepsItsPort();

private:
    // Status stays 0 when the request timed out or no HTTP answer came, so comparing it with a
    // real status code fails the test.
    struct Reply {
        int status = 0;
        QByteArray reason;
        QByteArray body;
        QByteArray contentType;
    };
    Reply get(const QString &path, const QByteArray &auth = {});
    Reply put(const QString &path, const QByteArray &json);
    std::unique_ptr<TestBackend> m_backend;
    // Shared by all tests, while the back end changes with each; baseUrl() supplies the current
    // port for every request.
    QNetworkAccessManager m_nam;
};

void BackendFrameTest::init()
{
    m_backend = testbackend::startSeededBackend();
    // When this fails, Qt Test doesn't run the test function, so the tests can use m_backend
    // without checking it.
    QVERIFY(m_backend);
}

void BackendFrameTest::cleanup()
{
    m_backend.reset();
}

// `path` may carry a query, since it is appended to the base URL as it stands. An empty `auth`
// sends no Authorization header at all.
BackendFrameTest::Reply BackendFrameTest::get(const QString &path, const QByteArray &auth)
{
    QNetworkRequest req(QUrl(m_backend->baseUrl() + path));
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!auth.isEmpty())
        req.setRawHeader("Authorization", auth);
    QNetworkReply *reply = m_nam.get(req);
    // The spy can be attached after the request is issued because finished() comes from the event
    // loop, which doesn't run before the wait below.
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(10000))
        return {};
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    r.body = reply->readAll();
    r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // The manager leaves deleting the reply to its user; everything needed has been copied by now.
    reply->deleteLater();
    return r;
}

BackendFrameTest::Reply BackendFrameTest::put(const QString &path, const QByteArray &json)
{
    QNetworkRequest req(QUrl(m_backend->baseUrl() + path));
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = m_nam.put(req, json);
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(10000))
        return {};
    // The reason and content type stay empty here; only get() fills them.
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    reply->deleteLater();
    return r;
}

void BackendFrameTest::servesTilesAsPng()
{
    const Reply r = get(QStringLiteral("/tile/12/2082/1572.png"));
    QCOMPARE(r.status, 200);
    QCOMPARE(r.contentType, QByteArray("image/png"));
    QImage image;
    // Naming the format makes a body in any other image format fail, whatever its content type
    // says.
    QVERIFY(image.loadFromData(r.body, "PNG"));
    QCOMPARE(image.size(), QSize(256, 256));
}

void BackendFrameTest::tileOutOfRangeIs404()
{
    // Zoom 2 has 2^2 = 4 columns, 0 to 3, so x = 4 is the first one outside. The next two requests
    // fail on the extension and on a zoom that isn't a number.
    QCOMPARE(get(QStringLiteral("/tile/2/4/0.png")).status, 404);
    QCOMPARE(get(QStringLiteral("/tile/2/1/1.jpg")).status, 404);
    QCOMPARE(get(QStringLiteral("/tile/x/1/1.png")).status, 404);
}

void BackendFrameTest::geocodingSearchAndReverse()
{
    Reply r = get(QStringLiteral("/search?q=hydra&format=json&limit=1"));
    QCOMPARE(r.status, 200);
    Json found = Json::parse(r.body.toStdString());
    QVERIFY(found.is_array());
    QCOMPARE(found.size(), size_t(1));
    // Coordinates are JSON strings, not numbers. The size check above returns from the test on
    // failure, so found[0] exists here.
    QVERIFY(found[0]["lat"].is_string());
    QVERIFY(found[0]["lon"].is_string());

    r = get(QStringLiteral("/search?q=nowhere-at-all&format=json&limit=1"));
    // A search without a match is a normal answer with an empty array, not an error.
    QCOMPARE(Json::parse(r.body.toStdString()), Json::array());

    r = get(QStringLiteral("/reverse?lat=36.7467&lon=3.0381&format=json"));
    QCOMPARE(r.status, 200);
    QCOMPARE(Json::parse(r.body.toStdString())["name"].get<std::string>(), std::string("Hydra"));
}

void BackendFrameTest::unknownPathGives404WithErrorBody()
{
    const Reply r = get(QStringLiteral("/no/such/route"));
    QCOMPARE(r.status, 404);
    // The comparison is case-sensitive: this 404 has the mixed-case phrase, while the 400 in the
    // overrides test has "BAD REQUEST".
    QCOMPARE(r.reason, QByteArray("Not Found"));
    const Json body = Json::parse(r.body.toStdString());
    std::vector<std::string> keys;
    for (const auto &[k, v] : body.items())
        keys.push_back(k);
    // Json keeps members in the order they were parsed, so this checks their order on the wire as
    // well as their names.
    QCOMPARE(keys, (std::vector<std::string>{"type", "message", "values", "raw_message"}));
}

void BackendFrameTest::overridesFailDelayAndExpire()
{
    // The expression is matched against the path without its query, so the anchored "^/search$"
    // still catches "/search?q=oran".
    m_backend->failNext("GET", QStringLiteral("^/search$"),
                        Response::error(400, QStringLiteral("VALIDATION"), QStringLiteral("bad")), 1);
    Reply r = get(QStringLiteral("/search?q=oran"));
    QCOMPARE(r.status, 400);
    QCOMPARE(r.reason, QByteArray("BAD REQUEST"));
    // Used up: the next request gets the normal answer.
    QCOMPARE(get(QStringLiteral("/search?q=oran")).status, 200);

    m_backend->delay("GET", QStringLiteral("^/search$"), 200);
    QElapsedTimer t;
    t.start();
    QCOMPARE(get(QStringLiteral("/search?q=oran")).status, 200);
    // The bound sits 50 ms under the delay to leave room for timer granularity; there is no upper
    // bound, so a slow machine doesn't fail the test.
    QVERIFY(t.elapsed() >= 150);

    // The overridden answer is logged too: one failed, one normal and one delayed request make 3.
    QCOMPARE(m_backend->requestsTo(QStringLiteral("/search")).size(), 3);
    QCOMPARE(m_backend->requestsTo(QStringLiteral("/search")).first().request.queryValue(QStringLiteral("q")),
             QStringLiteral("oran"));
}

void BackendFrameTest::securedRouteChecksBearer()
{
    // Routes can be added while the back end is running. The handler echoes the path parameter, so
    // "/secure/7" must give id "7", as a string.
    m_backend->addRoute(
        "GET", QStringLiteral("/secure/{id}"),
        [](const testbackend::Request &r) {
            return Response::json(Json{{"id", r.params.value(QStringLiteral("id")).toStdString()}});
        },
        true);
    // A missing header and an unknown token are both refused with 401; the handler's body is only
    // expected once a token has been issued.
    QCOMPARE(get(QStringLiteral("/secure/7")).status, 401);
    QCOMPARE(get(QStringLiteral("/secure/7"), "Bearer nope").status, 401);
    const QString token = m_backend->issueToken(QStringLiteral("demo"));
    const Reply ok = get(QStringLiteral("/secure/7"), "Bearer " + token.toUtf8());
    QCOMPARE(ok.status, 200);
    QCOMPARE(ok.body, QByteArray(R"({"id":"7"})"));
    m_backend->revokeToken(token);
    QCOMPARE(get(QStringLiteral("/secure/7"), "Bearer " + token.toUtf8()).status, 401);
}

void BackendFrameTest::chatSocketAcceptsOnlyChatPaths()
{
    QWebSocket ws;
    QSignalSpy opened(m_backend.get(), &TestBackend::chatSocketOpened);
    QSignalSpy frames(m_backend.get(), &TestBackend::chatFrameReceived);
    QSignalSpy connected(&ws, &QWebSocket::connected);
    ws.open(QUrl(m_backend->wsBaseUrl() + QStringLiteral("/chat/ws/chats/42")));
    QVERIFY(connected.wait(10000));
    // The client's connected() and the back end's signal are separate events in no fixed order.
    // Polling the count also passes when the signal has already come, where another wait() would
    // miss it.
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
    QCOMPARE(opened.first().first().toString(), QStringLiteral("42"));
    ws.sendTextMessage(QStringLiteral(R"({"token":"t"})"));
    // The frame is reported even though "t" is no token issued by this test.
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, 10000);

    QSignalSpy received(&ws, &QWebSocket::textMessageReceived);
    m_backend->sendChatFrame(QStringLiteral("42"), R"({"message_type":"ping"})");
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);

    QWebSocket other;
    QSignalSpy closed(&other, &QWebSocket::disconnected);
    other.open(QUrl(m_backend->wsBaseUrl() + QStringLiteral("/elsewhere")));
    // The socket on the wrong path must end up disconnected, and the count below stays at 1
    // because no chat was opened for it.
    QVERIFY(closed.wait(10000));
    QCOMPARE(opened.size(), 1);
}

// A new password is set only with the token of that user's reset e-mail, once; asking for the
// e-mail shows no token on the wire. A body without the members is refused, not a crash.
void BackendFrameTest::passwordResetNeedsItsToken()
{
    const QString path = QStringLiteral("/password/confirm_reset_password");
    // A null token leaves the member out and "" sends it empty, two cases the back end must both
    // refuse. The arguments are spliced in unescaped, so they must not contain quotes or
    // backslashes.
    const auto body = [](const char *login, const char *token) {
        QByteArray json = QByteArray(R"({"login":")") + login + R"(","password":"Taken2025pass")";
        if (token)
            json += QByteArray(R"(,"token":")") + token + '"';
        return json + '}';
    };
    const Reply asked = put(QStringLiteral("/password/forgot_password"), R"({"email":"demo@example.com"})");
    QCOMPARE(asked.status, 200);
    // Comparing the whole body, not just the message, is what shows that no token is sent along.
    QCOMPARE(asked.body, QByteArray(R"({"message":"RESET_LINK_SENT"})"));
    QCOMPARE(put(path, body("demo", nullptr)).status, 400);
    QCOMPARE(put(path, body("demo", "")).status, 400);
    QCOMPARE(put(path, body("demo", "reset-1")).status, 400); // another user's
    // The token made by the request above can't be read from its answer, so the test registers one
    // it knows.
    m_backend->allowPasswordReset(QStringLiteral("demo"), QStringLiteral("mailed-token"));
    QCOMPARE(put(path, body("demo", "mailed-token")).status, 200);
    QCOMPARE(put(path, body("demo", "mailed-token")).status, 400); // used up
    // An unknown login is told apart from a bad token: 404 instead of 400.
    QCOMPARE(put(path, body("nobody", "mailed-token")).status, 404);
    // Members missing: refused, and the back end still answers.
    QCOMPARE(put(path, "{}").status, 400);
    QCOMPARE(put(QStringLiteral("/password/forgot_password"), "{}").status, 400);
    QCOMPARE(get(QStringLiteral("/tile/1/0/0.png")).status, 200);
}

// Asked to serve its own user only, the back end still serves this process, over HTTP and the
// chat socket: it finds this user as the owner of the connections (the launcher's test refuses
// another user's).
void BackendFrameTest::ownerOnlyServesThisUsersConnections()
{
    m_backend->setOwnerOnly(true);
    QCOMPARE(get(QStringLiteral("/tile/1/0/0.png")).status, 200);
    QWebSocket ws;
    QSignalSpy opened(m_backend.get(), &TestBackend::chatSocketOpened);
    ws.open(QUrl(m_backend->wsBaseUrl() + QStringLiteral("/chat/ws/chats/42")));
    // The back end's own signal is enough here: it shows the socket was accepted as a chat, not
    // merely connected.
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);

    // From an IPv6 socket to the IPv4 port through the mapped address, as a dual-stack client
    // connects: this end of it is listed in the kernel's IPv6 table.
    const int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_in6 to{};
    to.sin6_family = AF_INET6;
    to.sin6_port = htons(m_backend->port());
    QCOMPARE(::inet_pton(AF_INET6, "::ffff:127.0.0.1", &to.sin6_addr), 1);
    // This blocking call can return before the back end handles the connection, because the kernel
    // completes the handshake for a listening port.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
        ::close(fd);
        QFAIL("no connection over the mapped address");
    }
    QTcpSocket mapped;
    // From here the QTcpSocket owns the descriptor and closes it, so there is no ::close() on this
    // path.
    QVERIFY(mapped.setSocketDescriptor(fd));
    QByteArray answer;
    // The answer may arrive in several pieces, so they are gathered until the blank line that ends
    // the headers shows up.
    connect(&mapped, &QTcpSocket::readyRead, this, [&] { answer += mapped.readAll(); });
    mapped.write("GET /tile/1/0/0.png HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(answer.contains("\r\n\r\n"), 10000);
    QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.left(40).constData());
}

// While down its port refuses connections and stays bound: the kernel hands a port that is
// bound to no other server that asks for a free one (another test's back end, which would
// then answer in its place). Shown by a plain bind to it, which a free port would take.
void BackendFrameTest::aStoppedBackEndKeepsItsPort()
{
    const quint16 port = m_backend->port();
    m_backend->stopListening();
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, port);
    // The kernel itself refuses the connection, so this blocking wait needs no event loop. The
    // error check below tells a refusal from a timeout.
    QVERIFY(!refused.waitForConnected(5000));
    QCOMPARE(refused.error(), QAbstractSocket::ConnectionRefusedError);
    const int other = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(other >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A bind without SO_REUSEADDR fails while another socket holds the port. The result is kept
    // and checked after ::close(), since a failing QCOMPARE returns at once and would leave the
    // descriptor open.
    const int bound = ::bind(other, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    ::close(other);
    QCOMPARE(bound, -1);
    QVERIFY(m_backend->resumeListening());
    // baseUrl() must lead to a serving back end again after the resume.
    QCOMPARE(get(QStringLiteral("/tile/1/0/0.png")).status, 200);
}

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp; without it
// the meta-object code is missing at link time.
QTEST_MAIN(BackendFrameTest)
#include "backend_frame_test.moc"
