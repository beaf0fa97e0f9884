// SPDX-License-Identifier: MIT
// The test back end's own frame: tiles, geocoding, error bodies, overrides and chat sockets.
#include "api_routes.h"
#include "test_backend.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QWebSocket>
#include <QtTest>

using testbackend::Json;
using testbackend::Response;
using testbackend::TestBackend;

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

private:
    struct Reply {
        int status = 0;
        QByteArray reason;
        QByteArray body;
        QByteArray contentType;
    };
    Reply get(const QString &path, const QByteArray &auth = {});
    std::unique_ptr<TestBackend> m_backend;
    QNetworkAccessManager m_nam;
};

void BackendFrameTest::init()
{
    m_backend = testbackend::startSeededBackend();
    QVERIFY(m_backend);
}

void BackendFrameTest::cleanup()
{
    m_backend.reset();
}

BackendFrameTest::Reply BackendFrameTest::get(const QString &path, const QByteArray &auth)
{
    QNetworkRequest req(QUrl(m_backend->baseUrl() + path));
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!auth.isEmpty())
        req.setRawHeader("Authorization", auth);
    QNetworkReply *reply = m_nam.get(req);
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(10000))
        return {};
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    r.body = reply->readAll();
    r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    reply->deleteLater();
    return r;
}

void BackendFrameTest::servesTilesAsPng()
{
    const Reply r = get(QStringLiteral("/tile/12/2082/1572.png"));
    QCOMPARE(r.status, 200);
    QCOMPARE(r.contentType, QByteArray("image/png"));
    QImage image;
    QVERIFY(image.loadFromData(r.body, "PNG"));
    QCOMPARE(image.size(), QSize(256, 256));
}

void BackendFrameTest::tileOutOfRangeIs404()
{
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
    QVERIFY(found[0]["lat"].is_string());
    QVERIFY(found[0]["lon"].is_string());

    r = get(QStringLiteral("/search?q=nowhere-at-all&format=json&limit=1"));
    QCOMPARE(Json::parse(r.body.toStdString()), Json::array());

    r = get(QStringLiteral("/reverse?lat=36.7467&lon=3.0381&format=json"));
    QCOMPARE(r.status, 200);
    QCOMPARE(Json::parse(r.body.toStdString())["name"].get<std::string>(), std::string("Hydra"));
}

void BackendFrameTest::unknownPathGives404WithErrorBody()
{
    const Reply r = get(QStringLiteral("/no/such/route"));
    QCOMPARE(r.status, 404);
    QCOMPARE(r.reason, QByteArray("Not Found"));
    const Json body = Json::parse(r.body.toStdString());
    std::vector<std::string> keys;
    for (const auto &[k, v] : body.items())
        keys.push_back(k);
    QCOMPARE(keys, (std::vector<std::string>{"type", "message", "values", "raw_message"}));
}

void BackendFrameTest::overridesFailDelayAndExpire()
{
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
    QVERIFY(t.elapsed() >= 150);

    QCOMPARE(m_backend->requestsTo(QStringLiteral("/search")).size(), 3);
    QCOMPARE(m_backend->requestsTo(QStringLiteral("/search")).first().request.queryValue(QStringLiteral("q")),
             QStringLiteral("oran"));
}

void BackendFrameTest::securedRouteChecksBearer()
{
    m_backend->addRoute(
        "GET", QStringLiteral("/secure/{id}"),
        [](const testbackend::Request &r) {
            return Response::json(Json{{"id", r.params.value(QStringLiteral("id")).toStdString()}});
        },
        true);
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
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
    QCOMPARE(opened.first().first().toString(), QStringLiteral("42"));
    ws.sendTextMessage(QStringLiteral(R"({"token":"t"})"));
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, 10000);

    QSignalSpy received(&ws, &QWebSocket::textMessageReceived);
    m_backend->sendChatFrame(QStringLiteral("42"), R"({"message_type":"ping"})");
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);

    QWebSocket other;
    QSignalSpy closed(&other, &QWebSocket::disconnected);
    other.open(QUrl(m_backend->wsBaseUrl() + QStringLiteral("/elsewhere")));
    QVERIFY(closed.wait(10000));
    QCOMPARE(opened.size(), 1);
}

QTEST_MAIN(BackendFrameTest)
#include "backend_frame_test.moc"
