// SPDX-License-Identifier: MIT
// The chat socket service over loopback against the test back end: one socket per chat, the
// authenticate frame first, registrations served in id order with each handler awaited, the
// error path, the end path and closing without any end callback, frames it ignores, the size
// cap, the bound on frames waiting for busy listeners, the open deadline and the pings.
#include "../chat_view_support/manual_chat_timers.h"
#include "await_task.h"
#include "http_test_support.h"

#include "api_routes.h"
#include "core/services/chat/chat_socket_service.h"
#include "test_backend.h"

#include <QCoro/QCoroSignal>
#include <QTcpServer>
#include <QWebSocket>
#include <QtTest>

using testbackend::TestBackend;

namespace {

// What the registrations of one test saw, in order: "A:done", "B:error", "A:<kind>:<id>".
struct Journal {
    QStringList lines;
    ChatRegistration registration(const QString &name, bool failEvents = false)
    {
        ChatRegistration r;
        r.onDone = [this, name](const QString &) { lines << name + QStringLiteral(":done"); };
        r.onError = [this, name](const QString &, std::exception_ptr) { lines << name + QStringLiteral(":error"); };
        r.onEvent = [this, name, failEvents](const QString &, const WebsocketRecieveMessage &m) -> QCoro::Task<> {
            lines << name + QLatin1Char(':') + m.kindText();
            if (failEvents)
                throw std::runtime_error("listener failed");
            co_return;
        };
        r.onAlive = [this, name](const QString &) { ++alive[name]; };
        return r;
    }
    QHash<QString, int> alive;
    int count(const QString &line) const { return int(lines.count(line)); }
};

// Releases a waiting listener.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

} // namespace

class ChatSocketTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    std::unique_ptr<ChatSocketService> service;
    QString token;

    ChatSessionAccess access()
    {
        ChatSessionAccess a;
        a.accessToken = [this] { return token; };
        return a;
    }

    int connectChat(const QString &chatId, ChatRegistration r)
    {
        return awaitTask(service->connect(chatId, std::move(r)));
    }

    void waitForSocket(const QString &chatId)
    {
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(chatId).size(), 1, 10000);
        // The back end has read the authenticate frame.
        QTRY_VERIFY_WITH_TIMEOUT(!backend->chatFramesReceived().isEmpty(), 10000);
    }

private slots:
    void init()
    {
        backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        token = backend->issueToken(QStringLiteral("amina"));
        const QString base = backend->wsBaseUrl() + QStringLiteral("/chat/ws/chats/");
        service = std::make_unique<ChatSocketService>(access(), [base] { return base; });
    }

    void cleanup()
    {
        service.reset();
        backend.reset();
    }

    void oneSocketPerChatAuthenticatedFirst()
    {
        Journal journal;
        QSignalSpy opened(backend.get(), &TestBackend::chatSocketOpened);
        const int first = connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("A")));
        const int second = connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("B")));
        QCOMPARE(second, first + 1);
        // A frame written before the handshake is held and follows the authenticate frame.
        QVERIFY(service->send(QStringLiteral("c-1"), WebsocketSendReadMessage{"c-1", "1", "msg-1"}));
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatFramesReceived().size(), 2, 10000);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(backend->chatFramesReceived().at(0).second,
                 QByteArray(R"({"type":"authenticate","token":")") + token.toUtf8() + "\"}");
        QCOMPARE(backend->chatFramesReceived().at(1).second,
                 QByteArray(R"({"chat_id":"c-1","sender_id":"1","message_id":"msg-1","message_type":"read"})"));

        // The back end's answer (the read broadcast) reaches A, then B.
        QTRY_COMPARE_WITH_TIMEOUT(journal.lines, (QStringList{"A:read", "B:read"}), 10000);
        QCOMPARE(opened.size(), 1);
    }

    void leavingKeepsTheSocketUntilTheLast()
    {
        Journal journal;
        const int a = connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("A")));
        const int b = connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("B")));
        waitForSocket(QStringLiteral("c-1"));
        awaitTask(service->disconnectRegistration(QStringLiteral("c-1"), a));
        QVERIFY(service->hasSocket(QStringLiteral("c-1")));
        backend->sendChatFrame(QStringLiteral("c-1"), R"({"chat_id":"c-1"})");
        QTRY_COMPARE_WITH_TIMEOUT(journal.lines, QStringList{"B:ping"}, 10000);
        awaitTask(service->disconnectRegistration(QStringLiteral("c-1"), b));
        QVERIFY(!service->hasSocket(QStringLiteral("c-1")));
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size(), 0, 10000);
        QVERIFY(!journal.lines.contains(QStringLiteral("B:done")));
    }

    void serverEndTellsEachRegistrationOnce()
    {
        Journal journal;
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("A")));
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("B")));
        waitForSocket(QStringLiteral("c-1"));
        backend->dropChatSockets(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(journal.count(QStringLiteral("B:done")), 1, 10000);
        QCOMPARE(journal.count(QStringLiteral("A:done")), 1);
        QVERIFY(journal.lines.indexOf(QStringLiteral("A:done")) < journal.lines.indexOf(QStringLiteral("B:done")));
        QVERIFY(!service->hasSocket(QStringLiteral("c-1")));
        QCOMPARE(service->registrationCount(QStringLiteral("c-1")), 0);

        LogCapture log;
        QVERIFY(!service->send(QStringLiteral("c-1"), WebsocketSendReadMessage{"c-1", "1", "msg-1"}));
        QVERIFY(log.lines().join(u'\n').contains(
            QStringLiteral("ChatSocketService.send: no socket for chatId=c-1 (message not sent)")));
    }

    void unreachableServerGivesErrorThenEnd()
    {
        Journal journal;
        const QString dead = QStringLiteral("ws://127.0.0.1:1/chat/ws/chats/");
        ChatSocketService lonely(access(), [dead] { return dead; });
        awaitTask(lonely.connect(QStringLiteral("c-1"), journal.registration(QStringLiteral("A"))));
        QTRY_COMPARE_WITH_TIMEOUT(journal.lines, (QStringList{"A:error", "A:done"}), 10000);
        QVERIFY(!lonely.hasSocket(QStringLiteral("c-1")));
    }

    void closeAllCallsNoEnd()
    {
        Journal journal;
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("A")));
        connectChat(QStringLiteral("c-2"), journal.registration(QStringLiteral("B")));
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-2")).size(), 1, 10000);
        awaitTask(service->closeAll());
        QVERIFY(!service->hasSocket(QStringLiteral("c-1")) && !service->hasSocket(QStringLiteral("c-2")));
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size()
                                      + backend->chatSockets(QStringLiteral("c-2")).size(),
                                  0, 10000);
        QVERIFY(journal.lines.isEmpty());
    }

    // The service lives in the user's scope: deleting it closes every socket, telling nobody.
    void deletingTheServiceClosesEverySocket()
    {
        Journal journal;
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("A")));
        connectChat(QStringLiteral("c-2"), journal.registration(QStringLiteral("B")));
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size()
                                      + backend->chatSockets(QStringLiteral("c-2")).size(),
                                  2, 10000);
        service.reset();
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size()
                                      + backend->chatSockets(QStringLiteral("c-2")).size(),
                                  0, 10000);
        QVERIFY(journal.lines.isEmpty());
    }

    // A listener that leaves with the id of a registration its ended socket already dropped
    // leaves the socket another listener opened since alone.
    void aStaleRegistrationIdLeavesTheNewSocketAlone()
    {
        Journal journal;
        const int stale = connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("A")));
        waitForSocket(QStringLiteral("c-1"));
        backend->dropChatSockets(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(journal.count(QStringLiteral("A:done")), 1, 10000);
        QCOMPARE(service->registrationCount(QStringLiteral("c-1")), 0);
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("B")));
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size(), 1, 10000);

        awaitTask(service->disconnectRegistration(QStringLiteral("c-1"), stale));
        QVERIFY(service->hasSocket(QStringLiteral("c-1")));
        QCOMPARE(service->registrationCount(QStringLiteral("c-1")), 1);
        backend->sendChatFrame(QStringLiteral("c-1"), R"({"chat_id":"c-1"})");
        QTRY_COMPARE_WITH_TIMEOUT(journal.count(QStringLiteral("B:ping")), 1, 10000);
        // With nothing left at all, a stale id closes nothing and breaks nothing.
        awaitTask(service->disconnect(QStringLiteral("c-1")));
        awaitTask(service->disconnectRegistration(QStringLiteral("c-1"), stale));
        QVERIFY(!service->hasSocket(QStringLiteral("c-1")));
    }

    void framesWaitForEveryListener()
    {
        Journal journal;
        Gate gate;
        ChatRegistration slow;
        slow.onEvent = [&](const QString &, const WebsocketRecieveMessage &m) -> QCoro::Task<> {
            journal.lines << QStringLiteral("slow:start:") + m.kindText();
            co_await qCoro(&gate, &Gate::opened);
            journal.lines << QStringLiteral("slow:end:") + m.kindText();
        };
        connectChat(QStringLiteral("c-1"), std::move(slow));
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("B")));
        waitForSocket(QStringLiteral("c-1"));
        backend->sendChatFrame(QStringLiteral("c-1"), R"({"chat_id":"c-1","message_type":"ping"})");
        backend->sendChatFrame(QStringLiteral("c-1"),
                               R"({"chat_id":"c-1","message_id":"m","sender_id":"2","message_type":"read"})");
        QTRY_COMPARE_WITH_TIMEOUT(journal.lines, QStringList{"slow:start:ping"}, 10000);
        emit gate.opened();
        QTRY_COMPARE_WITH_TIMEOUT(
            journal.lines, (QStringList{"slow:start:ping", "slow:end:ping", "B:ping", "slow:start:read"}), 10000);
        emit gate.opened();
        QTRY_COMPARE_WITH_TIMEOUT(journal.lines.size(), 6, 10000);
        QCOMPARE(journal.lines.last(), QStringLiteral("B:read"));
    }

    // Frames that wait behind a busy listener are bounded in number and in bytes: at the bound
    // every one is handed on once the listener is free; one more ends the socket, as a drop
    // does, so that the listeners register again and fetch what they missed.
    void framesWaitingForBusyListenersAreBounded_data()
    {
        QTest::addColumn<int>("padding"); // bytes of each frame beyond its fields
        QTest::addColumn<int>("waiting"); // frames sent while the first one is held
        QTest::addColumn<bool>("ends");
        const int large = int(ChatSocketService::maxIncomingBytes) - 64;
        const int largeAtTheBound
            = int(ChatSocketService::maxWaitingIncomingBytes / ChatSocketService::maxIncomingBytes);
        // clang-format off
        QTest::newRow("small frames at the bound") << 0 << ChatSocketService::maxWaitingIncomingFrames << false;
        QTest::newRow("small frames, one more") << 0 << ChatSocketService::maxWaitingIncomingFrames + 1 << true;
        QTest::newRow("large frames at the bound") << large << largeAtTheBound << false;
        QTest::newRow("large frames, one more") << large << largeAtTheBound + 1 << true;
        // clang-format on
    }
    void framesWaitingForBusyListenersAreBounded()
    {
        QFETCH(int, padding);
        QFETCH(int, waiting);
        QFETCH(bool, ends);
        Journal journal;
        Gate gate;
        bool holding = true;
        ChatRegistration slow;
        slow.onDone = [&](const QString &) { journal.lines << QStringLiteral("slow:done"); };
        slow.onEvent = [&](const QString &, const WebsocketRecieveMessage &) -> QCoro::Task<> {
            if (std::exchange(holding, false))
                co_await qCoro(&gate, &Gate::opened);
        };
        connectChat(QStringLiteral("c-1"), std::move(slow));
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("B")));
        waitForSocket(QStringLiteral("c-1"));
        QWebSocket *server = backend->chatSockets(QStringLiteral("c-1")).first();
        QSignalSpy pong(server, &QWebSocket::pong);
        LogCapture log;

        // Not a raw string: moc misreads one here.
        const QByteArray frame
            = "{\"chat_id\":\"c-1\",\"message_type\":\"ping\",\"pad\":\"" + QByteArray(padding, 'x') + "\"}";
        QVERIFY(frame.size() <= ChatSocketService::maxIncomingBytes);
        for (int i = 0; i <= waiting; ++i)
            backend->sendChatFrame(QStringLiteral("c-1"), frame);
        if (ends) {
            QTRY_COMPARE_WITH_TIMEOUT(journal.lines, (QStringList{"slow:done", "B:done"}), 20000);
            QVERIFY(!service->hasSocket(QStringLiteral("c-1")));
            QCOMPARE(service->registrationCount(QStringLiteral("c-1")), 0);
            QVERIFY(log.lines().join(u'\n').contains(
                QStringLiteral("Websocket for chatId=c-1 sent more than its listeners could take: closed")));
            // What was waiting went with the socket: the listeners fetch it again.
            emit gate.opened();
            QCOMPARE(journal.count(QStringLiteral("B:ping")), 0);
            return;
        }
        // The client answers a ping once it has read every frame sent before it.
        server->ping();
        QVERIFY(pong.wait(20000));
        QVERIFY(!holding);
        QVERIFY(service->hasSocket(QStringLiteral("c-1")));
        emit gate.opened();
        QTRY_COMPARE_WITH_TIMEOUT(journal.count(QStringLiteral("B:ping")), waiting + 1, 10000);
        QVERIFY(service->hasSocket(QStringLiteral("c-1")));
        QVERIFY(!journal.lines.contains(QStringLiteral("B:done")));
    }

    void failingListenerTakesTheErrorPathStrangeFramesAreIgnored()
    {
        Journal journal;
        QSignalSpy opened(backend.get(), &TestBackend::chatSocketOpened);
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("A"), true));
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("B")));
        waitForSocket(QStringLiteral("c-1"));
        LogCapture log;
        backend->sendChatFrame(QStringLiteral("c-1"), R"({"chat_id":"c-1"})");
        // Not an object, an unknown kind, a known kind missing its fields: ignored, and no
        // listener hears of them (an error would make it register again).
        backend->sendChatFrame(QStringLiteral("c-1"), R"([1,2])");
        backend->sendChatFrame(QStringLiteral("c-1"), R"({"chat_id":"c-1","message_type":"typing","text":"secret"})");
        backend->sendChatFrame(QStringLiteral("c-1"), R"({"message_type":"unknown"})");
        backend->sendChatFrame(QStringLiteral("c-1"), R"({"message_type":"text","message":"secret"})");
        backend->sendChatFrame(QStringLiteral("c-1"), R"({"chat_id":"c-1","message_type":"ping"})");
        // clang-format off
        QTRY_COMPARE_WITH_TIMEOUT(journal.lines, (QStringList{
            "A:ping", "A:error", "B:ping", // only the failing listener hears of its failure
            "A:ping", "A:error", "B:ping", // the same socket goes on
        }), 10000);
        // clang-format on
        const QString logged = log.lines().join(u'\n');
        QVERIFY(logged.contains(QStringLiteral("Websocket onEvent error: listener failed")));
        QCOMPARE(logged.count(QStringLiteral("Websocket frame ignored for chatId=c-1")), 1);
        QVERIFY(!logged.contains(QStringLiteral("secret")));
        QVERIFY(service->hasSocket(QStringLiteral("c-1")));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(backend->chatSockets(QStringLiteral("c-1")).size(), 1);
    }

    void oversizedMessageEndsTheSocket()
    {
        Journal journal;
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("A")));
        waitForSocket(QStringLiteral("c-1"));
        // Going out, a frame above the cap is refused before it is written; the socket stays.
        const QString words(ChatSocketService::maxOutgoingFrameBytes, u'x');
        QVERIFY(!ChatSocketService::fitsOneFrame(WebsocketSendTextMessage{"c-1", words, "1", std::nullopt}));
        QVERIFY(!service->send(QStringLiteral("c-1"), WebsocketSendTextMessage{"c-1", words, "1", std::nullopt}));
        QVERIFY(service->hasSocket(QStringLiteral("c-1")));
        const QByteArray pad(int(ChatSocketService::maxIncomingBytes), 'x');
        backend->sendChatFrame(QStringLiteral("c-1"),
                               R"({"chat_id":"c-1","message_type":"ping","pad":")" + pad + R"("})");
        QTRY_COMPARE_WITH_TIMEOUT(journal.count(QStringLiteral("A:done")), 1, 10000);
        QVERIFY(!journal.lines.contains(QStringLiteral("A:ping")));
        QVERIFY(!service->hasSocket(QStringLiteral("c-1")));
    }

    void openDeadlineAndPings()
    {
        auto timers = std::make_shared<chattest::ManualChatTimers>();
        // A server that takes the connection and never answers the handshake.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString mute = QStringLiteral("ws://127.0.0.1:%1/chat/ws/chats/").arg(silent.serverPort());
        ChatSocketService stalled(access(), [mute] { return mute; });
        stalled.setTimers(timers);
        Journal journal;
        awaitTask(stalled.connect(QStringLiteral("c-1"), journal.registration(QStringLiteral("A"))));
        QCOMPARE(timers->count(ChatSocketService::openDeadlineMs), 1);
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);
        QCOMPARE(timers->fire(ChatSocketService::openDeadlineMs), 1);
        QCOMPARE(journal.lines, QStringList{"A:done"});
        QVERIFY(!stalled.hasSocket(QStringLiteral("c-1")));

        // Open: the deadline goes, a ping every 30 s; the answer counts as alive.
        service->setTimers(timers);
        journal.lines.clear();
        connectChat(QStringLiteral("c-1"), journal.registration(QStringLiteral("B")));
        waitForSocket(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(ChatSocketService::pingIntervalMs), 1, 10000);
        QCOMPARE(timers->count(ChatSocketService::openDeadlineMs), 0);
        QCOMPARE(timers->fire(ChatSocketService::pingIntervalMs), 1);
        QTRY_COMPARE_WITH_TIMEOUT(journal.alive.value(QStringLiteral("B")), 1, 10000);
        QCOMPARE(timers->fire(ChatSocketService::pingIntervalMs), 1);
        QVERIFY(service->hasSocket(QStringLiteral("c-1")));
        // The next tick comes before the answer could be read: unanswered, the socket ends.
        QCOMPARE(timers->fire(ChatSocketService::pingIntervalMs), 1);
        QCOMPARE(journal.lines, QStringList{"B:done"});
        QVERIFY(!service->hasSocket(QStringLiteral("c-1")));
        QCOMPARE(timers->armed.size(), 0);
    }

    void addresses()
    {
        QCOMPARE(ChatSocketService::addressFor(QStringLiteral("ws://h/chat/ws/chats/"), QStringLiteral("a b/c?")),
                 QStringLiteral("ws://h/chat/ws/chats/a%20b%2Fc%3F"));
        // The access token never travels over plain ws to another machine.
        ChatSocketService remote(access(), [] { return QStringLiteral("ws://chat.example.com/ws/"); });
        Journal journal;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 awaitTask(remote.connect(QStringLiteral("c-1"), journal.registration("A"))));
        // The registration stays until the chat's registrations are dropped.
        QCOMPARE(remote.registrationCount(QStringLiteral("c-1")), 1);
        QVERIFY(!remote.hasSocket(QStringLiteral("c-1")));
    }
};

QTEST_GUILESS_MAIN(ChatSocketTest)
#include "chat_socket_test.moc"
