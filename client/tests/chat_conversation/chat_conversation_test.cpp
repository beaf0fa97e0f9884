// SPDX-License-Identifier: MIT
// The open conversation against the test back end: the client's real registrations for the
// signed-in user, a second user's conversation beside it, loading and paging, sending and the
// server's echoes, reactions and read marks between the two, a socket dropped mid-conversation
// and in the middle of each kind of send, pictures and voice (undelivered and sent again), the
// limits on what goes out, archived chats and a change of user.
#include "../chat_view_support/chat_client.h"
#include "../chat_view_support/manual_chat_timers.h"
#include "app/scope_root.h"
#include "await_task.h"
#include "http_test_support.h"
#include "memory_storage.h"

#include "api_routes.h"
#include "app/chat_stores.h"
#include "app/register_dependencies.h"
#include "apps/client/chat/application/chat_conversations.h"
#include "apps/client/chat/application/chat_message_list.h"
#include "apps/client/chat/application/chat_message_provider.h"
#include "apps/client/chat/application/chat_seen_ids.h"
#include "apps/client/chat/conversation/conversation_message_model.h"
#include "core/config/client_app_config.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "routes_common.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using testbackend::TestBackend;

namespace {

using ManualTimers = chattest::ManualChatTimers;

// A phase lookup backed by a plain map the test fills. QHash::value gives a value-initialized
// phase for an id that was not inserted, so phaseOf answers with a phase for unknown chats too and
// does not return nullopt. Insert the chat's phase before the conversation is asked to send.
class FixedPhases : public ChatThreadPhases {
public:
    std::optional<ChatLifecyclePhase> phaseOf(const QString &chatId) const override { return phases.value(chatId); }
    QHash<QString, ChatLifecyclePhase> phases;
};

// Hands out whatever snapshot the test stored, by value. The test has to fill the snapshot before
// the conversation loads its messages, because the sender shown on the first message is worked out
// from it.
class FixedMissions : public ChatMissionContext {
public:
    Snapshot missionContext() const override { return snapshot; }
    Snapshot snapshot;
};

// Ids in the order the conversation shows them, so a test can check position and paging with one
// list comparison instead of looking rows up one by one.
QStringList idsOf(const ChatMessageState &state)
{
    QStringList out;
    for (const ChatViewMessage &m : state.messages)
        out << m.id;
    return out;
}

// Keeps repeated texts, unlike findText, so count(text) == 1 on the result is how the tests prove
// that a message is shown once and not twice after a reconnection.
QStringList textsOf(const ChatMessageState &state)
{
    QStringList out;
    for (const ChatViewMessage &m : state.messages)
        out << m.message;
    return out;
}

// Returns the first row with exactly this text, or null. The pointer aims into the list passed in,
// so it is good until the conversation next changes: the tests look the row up again after a wait,
// or copy the message when they need it for longer.
const ChatViewMessage *findText(const ChatMessageState &state, const QString &text)
{
    for (const ChatViewMessage &m : state.messages) {
        if (m.message == text)
            return &m;
    }
    return nullptr;
}

// The set folds equal ids together, so its size falls below the list's as soon as one id repeats:
// a, b, a gives 2 against 3. An empty list passes, so the tests pair this with a check that the
// expected rows are there.
bool noDuplicates(const ChatMessageState &state)
{
    const QStringList ids = idsOf(state);
    return QSet<QString>(ids.begin(), ids.end()).size() == ids.size();
}

// Turns handwritten JSON into the typed frame that handleFrame takes, which lets the merging tests
// run without a socket.
WebsocketRecieveMessage frame(const QByteArray &json)
{
    return WebsocketRecieveMessage::fromFrame(json);
}

// Same lifetime rule as findText. Ids suit messages the back end already holds, such as msg-12; a
// row being sent has a local id that gives way to the stored one when it is confirmed.
const ChatViewMessage *findId(const ChatMessageState &state, const QString &id)
{
    for (const ChatViewMessage &m : state.messages) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

// Stored pictures or recordings (not the rows shown while they are sent) by a user.
qsizetype mediaBy(const ChatMessageState &state, ChatViewMessageKind kind, const QString &userId)
{
    // Rows still on their way are left out, so the count rises by one exactly when a stored copy
    // arrives. Counting them would let a placeholder pass for a delivered picture.
    return std::count_if(state.messages.cbegin(), state.messages.cend(), [&](const ChatViewMessage &m) {
        return m.kind == kind && m.sentBy == userId && !m.isPending();
    });
}

// isPending also holds for a row whose status is undelivered, as the recording test checks on one
// row. A true result therefore means that nothing is on its way and nothing has failed either.
bool nothingWaiting(const ChatMessageState &state)
{
    return std::none_of(state.messages.cbegin(), state.messages.cend(),
                        [](const ChatViewMessage &m) { return m.isPending(); });
}

// When a send meets the drop of its socket.
enum class DropMoment {
    before, // confirmed, then the socket goes
    during, // the socket goes with the frame: the server never gets it
    after, // the server stores it, but the socket goes before the echo
};

} // namespace

// Needed for DropMoment to travel through QVariant in a QTest data column and come back with
// QFETCH. The macro specializes a Qt template and must stand at global scope, which is why the
// unnamed namespace is closed before it.
Q_DECLARE_METATYPE(DropMoment)

namespace {

} // namespace

// Qt Test runs init and cleanup around each test function, and around each data row of a
// data-driven one, so every case starts with a freshly seeded back end, a new login for Amina
// (user 1) and a new second user. Tests build ChatMessageProvider objects as locals; these are
// destroyed when the test returns, before cleanup takes away the services they point to.
class ChatConversationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    std::shared_ptr<AuthService> auth;
    // Passed to registerChatClient in every init. Unlike the back end and the services it is not
    // rebuilt between tests, but lives as long as the test object.
    QObject root;

    // The second user, yacine ("2"), with a facade, sockets and timers of their own.
    struct Other {
        std::shared_ptr<VxServiceClientService> facade;
        std::unique_ptr<ChatSocketService> sockets;
        // Manual timers: Yacine's re-registration happens when a test calls fire, so a test
        // decides which side comes back first after a drop.
        std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
        QString token;
    };
    std::unique_ptr<Other> other;

    // The back end's address with a closing slash, since paths are appended without one: web() +
    // "chat/c-1/message/..." is how a stored picture's address is checked.
    QString web() const { return backend->baseUrl() + QLatin1Char('/'); }

    // Amina's side uses the client's real registrations, so it can be called only after init has
    // logged in and a user scope exists. The timers argument replaces whatever the registrations
    // chose, with null when it is omitted; tests that fire time-outs by hand pass their own and
    // keep a reference to it.
    ChatMessageProvider::Dependencies aminaDeps(std::shared_ptr<ChatTimers> timers = {})
    {
        auto d = conversationDependencies(Locator::instance(), QStringLiteral("1"),
                                          ScopeRoot::current<ChatSocketService>(), ScopeRoot::current<ChatProvider>());
        d.timers = std::move(timers);
        d.random = [] { return 0.0; }; // re-registration after exactly 3 s
        return d;
    }

    // Built by hand, because the locator and the scope hold the signed-in user's services and
    // Yacine needs his own token and sockets. The sockets pointer does not own anything: a
    // provider made from this must be gone before cleanup resets other. The web address is copied
    // into the callback, so that one does not depend on the test object.
    ChatMessageProvider::Dependencies yacineDeps()
    {
        ChatMessageProvider::Dependencies d;
        d.backend = other->facade;
        d.sockets = other->sockets.get();
        d.userId = QStringLiteral("2");
        d.timers = other->timers;
        d.random = [] { return 0.0; };
        const QString base = web();
        d.backendWeb = [base] { return base; };
        return d;
    }

    // Fails the test (through QTEST_CHECKED) when the conversation could not be loaded.
    static bool open(ChatMessageProvider &provider)
    {
        // Runs the first load to its end before looking at the state. A conversation that loads
        // without an error but shows no message counts as a failure too, because the tests go on
        // to use first() and last() on the list, which need at least one row.
        awaitTask(provider.initChat());
        if (!provider.state().errorMessage.isEmpty())
            qWarning("initChat failed: %s", qPrintable(provider.state().errorMessage));
        return provider.state().errorMessage.isEmpty() && !provider.state().messages.isEmpty();
    }

    // Both sides have a socket that the back end has authenticated.
    void waitForSockets(int count, const QString &chatId = QStringLiteral("c-1"))
    {
        // Two waits, in this order. The number of sockets comes first because all_of is true for
        // an empty list, so the second check alone would pass before anyone had connected. The
        // second is needed because a socket counts as open before its authenticate frame is
        // handled, and the user id is set on it only then.
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(chatId).size(), count, 10000);
        auto authenticated = [&] {
            const QList<QWebSocket *> sockets = backend->chatSockets(chatId);
            return std::all_of(sockets.cbegin(), sockets.cend(),
                               [](QWebSocket *s) { return !s->property("chatUserId").toString().isEmpty(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(authenticated(), 10000);
    }

private slots:
    void init()
    {
        // The order matters: the client is registered against the back end's address, so the back
        // end must be running first, and AuthService can be fetched only after registration. The
        // login then gives the user scope that ScopeRoot::current looks in.
        backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        conversationtest::registerChatClient(*backend, &root);
        auth = Locator::instance().get<AuthService>();
        awaitTask(
            auth->login(AuthModel{QStringLiteral("amina"), QStringLiteral("Amina2024pass"), QStringLiteral("passed")}));
        QCOMPARE(auth->currentUser()->id(), QStringLiteral("1"));

        other = std::make_unique<Other>();
        // The back end issues Yacine's token directly. A second login through AuthService would
        // replace Amina as the signed-in user, and the tests need both at once.
        other->token = backend->issueToken(QStringLiteral("yacine"));
        const auto bearer = std::make_shared<BearerToken>();
        bearer->set(other->token);
        other->facade = std::make_shared<VxServiceClientService>(bearer);
        ChatSessionAccess access;
        // The token is read through other at the time of the call, not captured, so the callback
        // is valid only while other exists. The socket service that holds it is a member of other
        // and goes with it.
        access.accessToken = [this] { return other->token; };
        const QString base = backend->wsBaseUrl() + QStringLiteral("/chat/ws/chats/");
        other->sockets = std::make_unique<ChatSocketService>(access, [base] { return base; });
    }

    void cleanup()
    {
        // Taken down from the users towards the server: Yacine's services, the reference to
        // AuthService, the registered services, and the back end last, so that clients which close
        // sockets on their way out still have a server to close them against.
        other.reset();
        auth.reset();
        Locator::instance().reset();
        backend.reset();
    }

    void registeredServicesOpenTheLatestPage()
    {
        QVERIFY(ScopeRoot::current<ChatSocketService>());

        ChatConversations &conversations = *ScopeRoot::current<ChatConversations>();
        const auto conversation = conversations.acquire(QStringLiteral("c-1"));
        // While someone holds the conversation, a second acquire for the same chat must give the
        // same object. Two separate ones would each load and merge the chat on their own.
        QCOMPARE(conversations.acquire(QStringLiteral("c-1")), conversation);
        QVERIFY(open(*conversation));
        const ChatMessageState &s = conversation->state();
        // The chat holds 16 messages and the first load brings the newest 10, msg-3 to msg-12.
        // That leaves 6 older ones, so olderReached is still false, while newerReached is true
        // because the newest message is in the page.
        QVERIFY2(s.messages.size() == 10, qPrintable(s.toString()));
        QCOMPARE(s.currentChatId, QStringLiteral("c-1"));
        QCOMPARE(idsOf(s).first(), QStringLiteral("msg-3"));
        QCOMPARE(idsOf(s).last(), QStringLiteral("msg-12"));
        QCOMPARE(s.totalItems, qint64(16));
        QVERIFY(s.newerReached && !s.olderReached);
        QVERIFY(std::all_of(s.messages.cbegin(), s.messages.cend(),
                            [](const ChatViewMessage &m) { return m.status == ChatViewMessageStatus::delivered; }));
        QCOMPARE(s.otherUsers.size(), 1);
        QCOMPARE(s.otherUsers.first().id, QStringLiteral("2"));
        QCOMPARE(s.otherUsers.first().name, QStringLiteral("yacine"));
        QVERIFY(s.currentChat && s.currentChat->id() == QStringLiteral("c-1"));
        // The socket was opened and authenticated with the signed-in user's token.
        waitForSockets(1);
        // Compared byte for byte, key order included, and as the very first frame: the back end
        // must learn who is speaking before anything else arrives on the socket.
        QCOMPARE(backend->chatFramesReceived().first().second,
                 QByteArray(R"({"type":"authenticate","token":")") + auth->accessToken().toUtf8() + "\"}");

        // Older messages, once per anchor; then nothing older remains.
        awaitTask(conversation->loadMore(ChatMessageProvider::Direction::previous, s.messages.first()));
        // Seven ids for a page of six: the seventh, msg-3, was the first row before. Finding it
        // right behind msg-2 shows that the older page was put in front with no gap and no repeat;
        // 6 + 10 gives the 16 rows checked below.
        QCOMPARE(idsOf(conversation->state()).mid(0, 7),
                 (QStringList{"msg-c1-1", "msg-c1-2", "msg-c1-3", "msg-c1-4", "msg-1", "msg-2", "msg-3"}));
        QVERIFY(conversation->state().olderReached);
        // The newest message is still held: nothing newer is asked for.
        QVERIFY(conversation->state().newerReached);
        QVERIFY(!conversation->state().isRefreshing);
        // Forgets the requests made so far, so the zero below speaks for the next three calls
        // alone. Both ends of the history have been reached by now, so none of them may go to the
        // server.
        backend->clearRequests();
        awaitTask(conversation->loadMore(ChatMessageProvider::Direction::next, conversation->state().messages.last()));
        awaitTask(conversation->loadMore(ChatMessageProvider::Direction::previous, *conversation->state().lastMessage));
        awaitTask(
            conversation->loadMore(ChatMessageProvider::Direction::previous, conversation->state().messages.first()));
        QCOMPARE(backend->requests().size(), 0);
        QCOMPARE(conversation->state().messages.size(), 16);

        // The last reader lets go: the holder's registration leaves with it.
        conversations.acquire(QStringLiteral("c-2")); // dropped at once
        // The acquired pointer was a temporary that died at the end of its statement. find must
        // then return nothing, which shows that the registry does not itself keep a conversation
        // alive.
        QVERIFY(!conversations.find(QStringLiteral("c-2")));
    }

    void twoClientsSeeEachOthersMessagesReactionsAndReads()
    {
        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps());
        ChatMessageProvider yacine(QStringLiteral("c-1"), yacineDeps());
        QVERIFY(open(amina));
        QVERIFY(open(yacine));
        waitForSockets(2);

        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text,
                                    QStringLiteral("Hello from Amina"), std::nullopt));
        // Shown at once as pending, then confirmed by the echo.
        const ChatViewMessage *pending = findText(amina.state(), QStringLiteral("Hello from Amina"));
        QVERIFY(pending && pending->isPending());
        QTRY_VERIFY_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Hello from Amina"))
                                     && !findText(amina.state(), QStringLiteral("Hello from Amina"))->isPending(),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(findText(yacine.state(), QStringLiteral("Hello from Amina")), 10000);
        // Copied, not pointed to: the list changes during the waits that follow, and the stored id
        // is needed for the answer, the reactions and the read mark.
        const ChatViewMessage sent = *findText(amina.state(), QStringLiteral("Hello from Amina"));
        QCOMPARE(sent.status, ChatViewMessageStatus::delivered);
        QCOMPARE(sent.sentBy, QStringLiteral("1"));
        // The same id on both sides shows that Amina's row took over the server's id when the echo
        // came. Had it kept its local id, Yacine's reaction to that message would not find a row
        // on her side.
        QCOMPARE(findText(yacine.state(), QStringLiteral("Hello from Amina"))->id, sent.id);

        // Yacine answers it, reacts to it and reads it.
        awaitTask(
            yacine.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("Hi Amina"), sent.id));
        QTRY_VERIFY_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Hi Amina")), 10000);
        const ChatViewMessage answer = *findText(amina.state(), QStringLiteral("Hi Amina"));
        // The answer names the message by its stored id, and Amina's side must resolve it to the
        // message it quotes.
        QVERIFY(answer.reply && answer.reply->id == sent.id);

        // Checked here and again after both reactions: applying a reaction frame must not leave
        // the conversation marked as refreshing.
        QVERIFY(!amina.state().isRefreshing);
        awaitTask(yacine.reactToMessage(QStringLiteral("c-1"), sent, QStringLiteral("👍")));
        QTRY_COMPARE_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Hello from Amina"))->reactions,
                                  QStringList{QStringLiteral("👍")}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(findText(yacine.state(), QStringLiteral("Hello from Amina"))->reactedUserIds,
                                  QStringList{QStringLiteral("2")}, 10000);
        // A second reaction of the same user replaces the first.
        awaitTask(yacine.reactToMessage(QStringLiteral("c-1"), sent, QStringLiteral("❤")));
        QTRY_COMPARE_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Hello from Amina"))->reactions,
                                  QStringList{QStringLiteral("❤")}, 10000);
        QVERIFY(!amina.state().isRefreshing);

        awaitTask(yacine.messageRead(QStringLiteral("c-1"), sent));
        // The read mark shows on the sender's side: Yacine reads, and Amina's own message turns
        // from delivered to read.
        QTRY_COMPARE_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Hello from Amina"))->status,
                                  ChatViewMessageStatus::read, 10000);
        QVERIFY(noDuplicates(amina.state()) && noDuplicates(yacine.state()));
        QVERIFY(std::none_of(amina.state().messages.cbegin(), amina.state().messages.cend(),
                             [](const ChatViewMessage &m) { return m.isPending(); }));
    }

    void droppedSocketRegistersAgainAndFetchesWhatItMissed()
    {
        auto timers = std::make_shared<ManualTimers>();
        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps(timers));
        ChatMessageProvider yacine(QStringLiteral("c-1"), yacineDeps());
        QVERIFY(open(amina));
        QVERIFY(open(yacine));
        waitForSockets(2);
        // Created after both first sockets are open, so it counts the reopened ones alone. One for
        // Yacine and one for Amina make the 2 expected further down.
        QSignalSpy opened(backend.get(), &TestBackend::chatSocketOpened);

        backend->dropChatSockets(QStringLiteral("c-1"));
        // One re-registration armed per side (an error followed by the end arms it once), 3 s.
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(ChatMessageProvider::reconnectDelayMs), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(other->timers->count(3000), 1, 10000);
        // The re-registration is the single timer armed: with nothing sent yet, no confirmation
        // timer may be waiting.
        QCOMPARE(timers->armed.size(), 1);

        // Yacine is back first and writes while Amina's socket is down.
        other->timers->fire(3000);
        // One socket, not two: Yacine is back while Amina's timer has not been fired, which holds
        // her offline for as long as the test needs.
        waitForSockets(1);
        awaitTask(yacine.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("Missed one"),
                                     std::nullopt));
        QTRY_VERIFY_WITH_TIMEOUT(findText(yacine.state(), QStringLiteral("Missed one"))
                                     && !findText(yacine.state(), QStringLiteral("Missed one"))->isPending(),
                                 10000);
        // Confirms that the message really was missed. Without this check, finding it later would
        // prove nothing about the catch-up.
        QVERIFY(!findText(amina.state(), QStringLiteral("Missed one")));

        // Amina registers again: a new socket, a new authenticate frame, and the missed message.
        QCOMPARE(timers->fire(3000), 1);
        QTRY_VERIFY_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Missed one")), 10000);
        waitForSockets(2);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(findText(amina.state(), QStringLiteral("Missed one"))->status, ChatViewMessageStatus::delivered);

        // Live again, and nothing doubled.
        awaitTask(yacine.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("Live again"),
                                     std::nullopt));
        QTRY_VERIFY_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Live again")), 10000);
        QVERIFY(noDuplicates(amina.state()));
        // Ten rows from the first page, plus "Missed one" from the catch-up and "Live again" from
        // the new socket, give 12. A thirteenth would mean that the overlap between the fetched
        // page and the live frames was added twice.
        QCOMPARE(amina.state().messages.size(), 12);
        QCOMPARE(timers->armed.size(), 0);
    }

    void textSentJustBeforeADropIsShownOnce()
    {
        auto timers = std::make_shared<ManualTimers>();
        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps(timers));
        QVERIFY(open(amina));
        waitForSockets(1);
        // The back end stores the text, but the socket goes before its echo leaves.
        QObject scope;
        // The drop is triggered by the arrival of the frame itself, which fixes the moment without
        // relying on timing. The connection is tied to scope, so it ends with the test, and the
        // text filter leaves later sends alone.
        connect(backend.get(), &TestBackend::chatFrameReceived, &scope,
                [this](const QString &chatId, const QByteArray &frame) {
                    if (frame.contains("Just before the drop"))
                        backend->dropChatSockets(chatId);
                });
        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text,
                                    QStringLiteral("Just before the drop"), std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(ChatMessageProvider::reconnectDelayMs), 1, 10000);
        // Without an echo, losing the socket is no proof that the text was stored or lost, so the
        // row has to keep waiting and not claim either.
        QVERIFY(findText(amina.state(), QStringLiteral("Just before the drop"))->isPending());

        // Registered again, the catch-up brings the stored copy: it takes the pending one's place.
        QCOMPARE(timers->fire(ChatMessageProvider::reconnectDelayMs), 1);
        QTRY_VERIFY_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Just before the drop"))
                                     && !findText(amina.state(), QStringLiteral("Just before the drop"))->isPending(),
                                 10000);
        QCOMPARE(textsOf(amina.state()).count(QStringLiteral("Just before the drop")), 1);
        QCOMPARE(findText(amina.state(), QStringLiteral("Just before the drop"))->status,
                 ChatViewMessageStatus::delivered);
        // Nothing will mark it undelivered later.
        QCOMPARE(timers->count(ChatMessageProvider::confirmTimeoutMs), 0);
        QVERIFY(noDuplicates(amina.state()));

        // A live echo is logged by its ids, never by its words.
        waitForSockets(1);
        LogCapture log;
        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text,
                                    QStringLiteral("Words stay private"), std::nullopt));
        QTRY_VERIFY_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Words stay private"))
                                     && !findText(amina.state(), QStringLiteral("Words stay private"))->isPending(),
                                 10000);
        const QString logged = log.lines().join(u'\n');
        QVERIFY2(logged.contains(QStringLiteral("Websocket frame: kind=text chatId=c-1 messageId=")),
                 qPrintable(logged));
        QVERIFY(!logged.contains(QStringLiteral("Words stay private")));
    }

    // Each kind of send at each moment around a drop: once back, the server holds it once and
    // both sides show it once, confirmed; the conversation said it was offline meanwhile.
    void sendsAroundADrop_data()
    {
        QTest::addColumn<QString>("kind"); // the frame's "message_type"
        QTest::addColumn<DropMoment>("moment");
        const std::pair<const char *, DropMoment> moments[] = {
            {"before the drop", DropMoment::before},
            {"lost in the drop", DropMoment::during},
            {"stored, echo lost", DropMoment::after},
        };
        // Five kinds by three moments give 15 rows, with names such as "image lost in the drop".
        // The row name goes into the text being sent as well, so that text is unique to its row.
        for (const char *kind : {"text", "image", "voice", "react", "read"}) {
            for (const auto &[name, moment] : moments)
                QTest::addRow("%s %s", kind, name) << QString::fromLatin1(kind) << moment;
        }
    }
    void sendsAroundADrop()
    {
        QFETCH(QString, kind);
        QFETCH(DropMoment, moment);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("photo.png"));
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        const QString recording = dir.filePath(QStringLiteral("recording.m4a"));
        {
            // The inner block closes the file, which flushes the bytes to disk before anything
            // uploads it. The content is 2048 bytes of filler, because the test follows the file's
            // delivery and does not play it.
            QFile file(recording);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(2048, '\x5a')) == 2048);
        }
        auto timers = std::make_shared<ManualTimers>();
        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps(timers));
        ChatMessageProvider yacine(QStringLiteral("c-1"), yacineDeps());
        QVERIFY(open(amina));
        QVERIFY(open(yacine));
        waitForSockets(2);

        const QString text = QStringLiteral("Sent: ") + QLatin1String(QTest::currentDataTag());
        const QString target = QStringLiteral("msg-12"); // Yacine's newest message
        const bool media = kind == QLatin1String("image") || kind == QLatin1String("voice");
        const ChatViewMessageKind mediaKind
            = kind == QLatin1String("voice") ? ChatViewMessageKind::voice : ChatViewMessageKind::image;
        // Counts taken before the send, because the seeded chat may already hold media from Amina.
        // Each side has its own baseline and is later expected to show exactly one more.
        const qsizetype aminaMedia = mediaBy(amina.state(), mediaKind, QStringLiteral("1"));
        const qsizetype yacineMedia = mediaBy(yacine.state(), mediaKind, QStringLiteral("1"));
        // Reads the back end's own data at each call, so it answers what the server holds at that
        // moment, whatever the two clients show.
        auto stored = [this](const std::function<bool(const testbackend::Json &)> &match) {
            const auto &all = backend->data()["messages"];
            return std::count_if(all.begin(), all.end(), match);
        };
        auto storedMedia = [&] {
            return stored([&](const testbackend::Json &m) {
                return m["message_type"] == kind.toStdString() && m["sentBy"] == "1";
            });
        };
        const auto mediaBefore = storedMedia();
        const auto uploadsBefore = backend->requestsTo(QStringLiteral("/chat/c-1/file")).size();
        // Counts frames by their raw message_type tag. For a text the difference must end at 2 in
        // all three moments, the text and the marker: a frame lost before handling must not count,
        // and one that was stored but whose echo was lost must not be sent a second time.
        auto framesOfKind = [&] {
            const QByteArray tag = "\"message_type\":\"" + kind.toLatin1() + '"';
            return std::count_if(backend->chatFramesReceived().cbegin(), backend->chatFramesReceived().cend(),
                                 [&](const auto &f) { return f.second.contains(tag); });
        };
        const auto framesBefore = framesOfKind();

        // What "arrived" means for each kind. A text is present exactly once on both sides, media
        // is one above both baselines with nothing waiting, and a reaction matches in sign and
        // user on both sides. A read is checked on Yacine's side alone, since msg-12 is his
        // message. Looking msg-12 up needs no null check because it is in the first page that both
        // sides load.
        auto shownOnBothSides = [&] {
            if (kind == QLatin1String("text")) {
                const ChatViewMessage *mine = findText(amina.state(), text);
                return mine && !mine->isPending() && textsOf(amina.state()).count(text) == 1
                    && textsOf(yacine.state()).count(text) == 1;
            }
            if (media)
                return nothingWaiting(amina.state()) && mediaBy(amina.state(), mediaKind, "1") == aminaMedia + 1
                    && mediaBy(yacine.state(), mediaKind, "1") == yacineMedia + 1;
            if (kind == QLatin1String("react")) {
                const ChatViewMessage *mine = findId(amina.state(), target);
                const ChatViewMessage *his = findId(yacine.state(), target);
                const QStringList expected{QStringLiteral("👍")};
                return mine->reactions == expected && mine->reactedUserIds == QStringList{"1"}
                && his->reactions == expected && his->reactedUserIds == QStringList{"1"};
            }
            return findId(yacine.state(), target)->status == ChatViewMessageStatus::read;
        };

        // Armed before the send, because the drop has to meet that very frame. beforeHandling
        // loses it, so it must be sent again; afterHandling stores it and loses the echo, so the
        // catch-up must recognise it. For the "before" rows nothing is armed here and the drop
        // comes after confirmation.
        if (moment != DropMoment::before)
            backend->dropChatSocketOnNextFrame(QStringLiteral("c-1"), kind,
                                               moment == DropMoment::during
                                                   ? TestBackend::ChatDropMoment::beforeHandling
                                                   : TestBackend::ChatDropMoment::afterHandling);
        if (kind == QLatin1String("text"))
            awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, text, std::nullopt));
        else if (kind == QLatin1String("image"))
            awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::image, picture, std::nullopt));
        else if (kind == QLatin1String("voice"))
            awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::voice, recording, std::nullopt));
        else if (kind == QLatin1String("react"))
            awaitTask(amina.reactToMessage(QStringLiteral("c-1"), *findId(amina.state(), target), QStringLiteral("👍")));
        else
            awaitTask(amina.messageRead(QStringLiteral("c-1"), *findId(amina.state(), target)));
        // The send is confirmed on both sides before the sockets go. This drop takes Yacine's
        // socket as well, so his timer must be armed and fired too. The other moments do not fire
        // it, and so rely on his socket staying up.
        if (moment == DropMoment::before) {
            QTRY_VERIFY_WITH_TIMEOUT(shownOnBothSides(), 10000);
            backend->dropChatSockets(QStringLiteral("c-1"));
            QTRY_COMPARE_WITH_TIMEOUT(other->timers->count(3000), 1, 10000);
            other->timers->fire(3000);
        }

        // Amina's socket is gone: the conversation says so until it is open again.
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(ChatMessageProvider::reconnectDelayMs), 1, 10000);
        // The flag must be up while the timer is merely armed, and come down only after the
        // re-registration has been fired.
        QVERIFY(amina.state().offline);
        QCOMPARE(timers->fire(ChatMessageProvider::reconnectDelayMs), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!amina.state().offline, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shownOnBothSides(), 10000);
        // A text after it: once its echo is back, anything sent again before it is back too.
        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("Marker"),
                                    std::nullopt));
        QTRY_VERIFY_WITH_TIMEOUT(findText(amina.state(), QStringLiteral("Marker"))
                                     && !findText(amina.state(), QStringLiteral("Marker"))->isPending(),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(findText(yacine.state(), QStringLiteral("Marker")), 10000);

        // What the server holds: the send once.
        if (kind == QLatin1String("text")) {
            QCOMPARE(stored([&](const testbackend::Json &m) { return m["message"] == text.toStdString(); }), 1);
            QCOMPARE(framesOfKind() - framesBefore, 2); // the text and the marker
        } else if (media) {
            QCOMPARE(storedMedia(), mediaBefore + 1);
            QCOMPARE(framesOfKind() - framesBefore, 1);
            // Only the frame went again: the file was uploaded once.
            QCOMPARE(backend->requestsTo(QStringLiteral("/chat/c-1/file")).size(), uploadsBefore + 1);
        } else if (kind == QLatin1String("react")) {
            // The stored lists hold one user and one sign. Sending a reaction again replaces it
            // with the same value, so the result is checked here and not the number of frames; the
            // same goes for reads, which leave the unread count at 0.
            const auto &m = *std::find_if(backend->data()["messages"].begin(), backend->data()["messages"].end(),
                                          [&](const auto &m) { return m["id"] == target.toStdString(); });
            QCOMPARE(m["reaction"]["reactedUserIds"], testbackend::Json::array({"1"}));
            QCOMPARE(m["reaction"]["reactions"], testbackend::Json::array({"👍"}));
        } else {
            QCOMPARE(backend->data()["unread"]["c-1"]["1"], testbackend::Json(0));
        }
        // And both sides as they should be, with nothing left waiting or marked undelivered.
        QVERIFY(shownOnBothSides());
        QVERIFY(nothingWaiting(amina.state()) && nothingWaiting(yacine.state()));
        QVERIFY(noDuplicates(amina.state()) && noDuplicates(yacine.state()));
        QVERIFY(!amina.state().reactionUndelivered);
        // A confirmation timer left behind would later turn a delivered message into an
        // undelivered one.
        QCOMPARE(timers->count(ChatMessageProvider::confirmTimeoutMs), 0);
    }

    // Texts lost in a drop, written while offline and written while the conversation catches up
    // reach both sides once each, in the order they were written; the first two had turned
    // undelivered before the socket came back.
    void sendsAcrossADropKeepTheirOrder()
    {
        auto timers = std::make_shared<ManualTimers>();
        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps(timers));
        ChatMessageProvider yacine(QStringLiteral("c-1"), yacineDeps());
        QVERIFY(open(amina));
        QVERIFY(open(yacine));
        waitForSockets(2);
        const QStringList texts{QStringLiteral("One, lost in the drop"), QStringLiteral("Two, written offline"),
                                QStringLiteral("Three, written on the way back")};
        auto send = [&](const QString &text) {
            awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, text, std::nullopt));
        };

        // Only the next text frame meets the drop, and it is lost before the server stores it, so
        // the first text must be sent again for the order to come out right.
        backend->dropChatSocketOnNextFrame(QStringLiteral("c-1"), QStringLiteral("text"),
                                           TestBackend::ChatDropMoment::beforeHandling);
        send(texts[0]);
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(ChatMessageProvider::reconnectDelayMs), 1, 10000);
        // The armed timer does not by itself say that the service has let go of the socket.
        // Waiting for that makes the second text meet no socket, so it becomes undelivered at once
        // and does not wait in a queue.
        QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<ChatSocketService>()->hasSocket(QStringLiteral("c-1")), 10000);
        send(texts[1]);
        QCOMPARE(findText(amina.state(), texts[1])->status, ChatViewMessageStatus::undelivered);
        // Exactly one confirmation timer is waiting, that of the first text. The second failed on
        // the spot and has none, so after this both are undelivered, by two different routes.
        QCOMPARE(timers->fire(ChatMessageProvider::confirmTimeoutMs), 1);
        QCOMPARE(findText(amina.state(), texts[0])->status, ChatViewMessageStatus::undelivered);

        QCOMPARE(timers->fire(ChatMessageProvider::reconnectDelayMs), 1);
        // Sent straight after the re-registration is fired, without waiting for the socket to be
        // ready. This is the case that could overtake the two older texts, which are still to be
        // sent again.
        send(texts[2]);
        // Each text must appear once, confirmed and not undelivered, before the positions are
        // compared. indexOf returns -1 for an absent text, which would otherwise count as coming
        // first.
        auto inOrder = [&](const ChatMessageState &state) {
            const QStringList shown = textsOf(state);
            for (const QString &t : texts) {
                const ChatViewMessage *m = findText(state, t);
                if (shown.count(t) != 1 || m->isPending() || m->status == ChatViewMessageStatus::undelivered)
                    return false;
            }
            return shown.indexOf(texts[0]) < shown.indexOf(texts[1])
                && shown.indexOf(texts[1]) < shown.indexOf(texts[2]);
        };
        QTRY_VERIFY_WITH_TIMEOUT(inOrder(amina.state()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(inOrder(yacine.state()), 10000);
        QStringList storedOrder;
        for (const auto &m : backend->data()["messages"]) {
            // Read with a default because a stored message need not have a "message" key. Keeping
            // just the three texts leaves the order in which the server stored them, whatever else
            // the chat holds.
            const QString t = QString::fromStdString(m.value("message", std::string()));
            if (texts.contains(t))
                storedOrder << t;
        }
        QCOMPARE(storedOrder, texts);
        QCOMPARE(timers->count(ChatMessageProvider::confirmTimeoutMs), 0);
    }

    // A recording that could not go shows undelivered and plays from its file, which it keeps:
    // a tap sends it again from there, and once the socket is back it goes by itself, once.
    void undeliveredRecordingGoesAgainFromItsFile()
    {
        QTemporaryDir dir;
        const QString recording = dir.filePath(QStringLiteral("recording.m4a"));
        {
            QFile file(recording);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(2048, '\x5a')) == 2048);
        }
        auto timers = std::make_shared<ManualTimers>();
        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps(timers));
        QVERIFY(open(amina));
        waitForSockets(1);
        const qsizetype voicesBefore = mediaBy(amina.state(), ChatViewMessageKind::voice, QStringLiteral("1"));
        const qsizetype uploadsBefore = backend->requestsTo(QStringLiteral("/chat/c-1/file")).size();
        // Dropped before the recording is sent, so the upload over HTTP succeeds but the frame
        // finds no socket. That combination is what leaves a kept file behind with an undelivered
        // row.
        backend->dropChatSockets(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(ChatMessageProvider::reconnectDelayMs), 1, 10000);

        // An answer to Yacine's newest message: every attempt answers it.
        awaitTask(
            amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::voice, recording, QStringLiteral("msg-12")));
        // A copy, because resend takes this row out of the list and its id is needed afterwards to
        // show that it is gone.
        const ChatViewMessage failed = amina.state().messages.last();
        QVERIFY(failed.isPending() && failed.isLocalVoice());
        QCOMPARE(failed.status, ChatViewMessageStatus::undelivered);
        QCOMPARE(failed.localPath, recording);
        QVERIFY(!amina.state().errorMessage.isEmpty());
        ConversationMessageModel model;
        // Checks the Qt model rules while update fills the rows, and reports a breach as a failure
        // of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.update(amina.state().messages, amina.state().otherUsers,
                     ConversationMessageModel::Me{QStringLiteral("1"), QStringLiteral("amina"), {}});
        const QModelIndex row = model.index(model.rowOf(failed.id));
        QVERIFY(model.data(row, ConversationMessageModel::CanResendRole).toBool());
        QCOMPARE(model.data(row, ConversationMessageModel::MediaUrlRole).toString(),
                 QUrl::fromLocalFile(recording).toString());

        // Tapped while still offline: a new row, uploaded again from the kept file, undelivered.
        awaitTask(amina.resend(failed.id));
        QVERIFY(!findId(amina.state(), failed.id));
        QVERIFY(amina.state().messages.last().isLocalVoice());
        QCOMPARE(amina.state().messages.last().status, ChatViewMessageStatus::undelivered);
        // Two uploads, the first attempt and the tap: HTTP works while the socket is down, and
        // each attempt uploads the kept file anew.
        QCOMPARE(backend->requestsTo(QStringLiteral("/chat/c-1/file")).size(), uploadsBefore + 2);
        // The recording must survive a failed attempt, since it is the source for the next one and
        // for playing the row meanwhile.
        QVERIFY(QFile::exists(recording));

        QCOMPARE(timers->fire(ChatMessageProvider::reconnectDelayMs), 1);
        // Nobody taps this time: firing the re-registration alone must bring the recording
        // through, with one voice message more than before and no row left waiting.
        QTRY_VERIFY_WITH_TIMEOUT(nothingWaiting(amina.state())
                                     && mediaBy(amina.state(), ChatViewMessageKind::voice, "1") == voicesBefore + 1,
                                 10000);
        const auto voiceFrames
            = std::count_if(backend->chatFramesReceived().cbegin(), backend->chatFramesReceived().cend(),
                            [](const auto &f) { return f.second.contains(R"("message_type":"voice")"); });
        // Three attempts were made, but the first two had no socket. One frame at the server shows
        // that neither of them was kept somewhere and sent along with the last.
        QCOMPARE(voiceFrames, 1);
        QVERIFY(std::any_of(
            backend->chatFramesReceived().cbegin(), backend->chatFramesReceived().cend(), [](const auto &f) {
                return f.second.contains(R"("message_type":"voice")") && f.second.contains(R"("reply_to_id":"msg-12")");
            }));
        QVERIFY(amina.state().messages.last().reply && amina.state().messages.last().reply->id == "msg-12");
        QCOMPARE(amina.state().messages.last().status, ChatViewMessageStatus::delivered);
        QCOMPARE(timers->count(ChatMessageProvider::confirmTimeoutMs), 0);
    }

    // Hostile texts against the frame cap: refused before they show or go out, with the reason
    // for the send bar; what fits goes out whole.
    void textsAreCappedAsIncomingFramesAre_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        const qint64 cap = ChatSocketService::maxOutgoingFrameBytes;
        // The size of the whole frame around an empty text, with the same chat and user ids as the
        // test below and no reply. A text of cap - overhead one-byte characters therefore makes a
        // frame of exactly cap bytes, which fits; one character more is refused.
        const qint64 overhead
            = dumpWireJson(WebsocketSendMessage(WebsocketSendTextMessage{"c-1", QString(), "1", std::nullopt}).toJson())
                  .size();
        // clang-format off
        QTest::newRow("short") << QStringLiteral("Hello") << true;
        QTest::newRow("ascii filling the frame") << QString(cap - overhead, u'a') << true;
        QTest::newRow("ascii one byte over") << QString(cap - overhead + 1, u'a') << false;
        // An emoji is two UTF-16 units but four bytes in UTF-8. cap / 4 + 1 of them come to more
        // than cap bytes at about half as many units, so a limit counted on QString::size would
        // let this one through.
        QTest::newRow("emoji: under the cap in characters, over in bytes") << QStringLiteral("😀").repeated(cap / 4 + 1) << false;
        QTest::newRow("control characters escaped six-fold") << QString(cap / 6 + 1, QChar(0x01)) << false;
        QTest::newRow("quotes escaped two-fold") << QString(cap / 2 + 1, u'"') << false;
        // Broken Unicode and NUL characters are odd but short: they must not be refused, nor cut
        // at the first NUL or break the frame.
        QTest::newRow("lone surrogates and NULs") << QString(8, QChar(0xD800)) + QString(3, QChar(0)) + u'x' << true;
        // clang-format on
    }
    void textsAreCappedAsIncomingFramesAre()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps());
        QVERIFY(open(amina));
        waitForSockets(1);
        const qsizetype rows = amina.state().messages.size();
        const qsizetype frames = backend->chatFramesReceived().size();
        // textFits is asked first and must give the same verdict as the send that follows, so
        // whoever asks beforehand is not told something else than what sendMessage does.
        QCOMPARE(amina.textFits(text, std::nullopt), fits);

        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, text, std::nullopt));
        // A refused text leaves no row at all, unlike a failed send, which stays in the list as
        // undelivered. The reason is given in errorMessage alone.
        QCOMPARE(amina.state().messages.size(), rows + (fits ? 1 : 0));
        QCOMPARE(amina.state().errorMessage.isEmpty(), fits);
        if (!fits)
            QCOMPARE(amina.state().errorMessage, qtTrId("chat_message_too_long"));
        // A short text sent afterwards works as a fence: once it has arrived, anything sent before
        // it would have arrived too. That makes the frame count below final, at 1 when the long
        // text was refused and 2 when it went out.
        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("After it"),
                                    std::nullopt));
        QTRY_VERIFY_WITH_TIMEOUT(backend->chatFramesReceived().last().second.contains("After it"), 20000);
        QCOMPARE(backend->chatFramesReceived().size() - frames, fits ? 2 : 1);
        if (fits)
            QTRY_VERIFY_WITH_TIMEOUT(nothingWaiting(amina.state()), 20000);
    }

    // Frames that wait for a socket that never opens are bounded in number and in bytes; past
    // the bound a text shows undelivered at once, and the log says why.
    void waitingFramesAreBounded_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("accepted");
        // clang-format off
        QTest::newRow("many small texts") << 4 << ChatSocketService::maxQueuedFrames - 1; // the authenticate frame waits too
        // The 200 bytes leave room for the JSON around the text, so each frame stays a little
        // under the cap. About maxQueuedBytes / maxOutgoingFrameBytes of them then fill the queue
        // by size, which makes this the row for the byte limit, as the one above is for the number
        // of frames.
        QTest::newRow("a few texts near the cap") << int(ChatSocketService::maxOutgoingFrameBytes) - 200
            << int(ChatSocketService::maxQueuedBytes / ChatSocketService::maxOutgoingFrameBytes);
        // clang-format on
    }
    void waitingFramesAreBounded()
    {
        QFETCH(int, length);
        QFETCH(int, accepted);
        // It listens but never answers the WebSocket handshake. The client's socket thus stays in
        // the connecting state, where frames are queued instead of sent or refused.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        ChatSessionAccess access;
        access.accessToken = [] { return QStringLiteral("t"); };
        const QString base = QStringLiteral("ws://127.0.0.1:%1/").arg(silent.serverPort());
        ChatSocketService dead(access, [base] { return base; });
        dead.setTimers(std::make_shared<ManualTimers>()); // no open deadline
        // Manual timers here as well, so that no confirmation time-out turns a waiting text
        // undelivered during the loop. What does become undelivered is then due to the full queue.
        auto deps = aminaDeps(std::make_shared<ManualTimers>());
        deps.sockets = &dead;
        ChatMessageProvider amina(QStringLiteral("c-1"), deps);
        QVERIFY(open(amina));
        LogCapture log;
        // Runs accepted + 1 times: the texts 0 to accepted - 1 must wait as pending, and the one
        // after them must fail at once.
        for (int i = 0; i <= accepted; ++i) {
            QString text = QString::number(i);
            // Pads the number to the wanted length, so every text has the same size but its own
            // content: with length 4, the text for 12 is "12xx". The number's digits must not
            // outgrow the length.
            text += QString(length - text.size(), u'x');
            awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, text, std::nullopt));
            const ChatViewMessage &last = amina.state().messages.last();
            QCOMPARE(last.message, text);
            QCOMPARE(last.status, i < accepted ? ChatViewMessageStatus::pending : ChatViewMessageStatus::undelivered);
        }
        QVERIFY(log.lines().join(u'\n').contains(QStringLiteral("queue full for chatId=c-1")));
    }

    void picturesAndVoice()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("photo.png"));
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps());
        QVERIFY(open(amina));
        waitForSockets(1);
        // Started after the load, so the changes it counts belong to the picture.
        QSignalSpy changes(&amina, &ChatMessageProvider::stateChanged);

        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::image, picture, std::nullopt));
        // The placeholder was shown before the upload ended.
        QVERIFY(changes.size() >= 1);
        const auto uploads = backend->requestsTo(QStringLiteral("/chat/c-1/file"));
        QCOMPARE(uploads.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(backend->chatFramesReceived().last().second.contains(R"("message_type":"image")"),
                                 10000);
        // Kept for the file_id: the address of the stored picture must name the very file this
        // frame announced.
        const QByteArray sent = backend->chatFramesReceived().last().second;
        QVERIFY(sent.contains(R"("reply_to_id":null)"));
        // The echo replaces the placeholder with the stored picture.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(amina.state().messages.cbegin(), amina.state().messages.cend(),
                        [](const ChatViewMessage &m) { return m.kind == ChatViewMessageKind::image; }),
            10000);
        QVERIFY(std::none_of(amina.state().messages.cbegin(), amina.state().messages.cend(),
                             [](const ChatViewMessage &m) { return m.isLocalImage() || m.isPending(); }));
        const ChatViewMessage image = amina.state().messages.last();
        const QString fileId
            = QString::fromStdString(WireJson::parse(sent.toStdString())["file_id"].get<std::string>());
        // The address is made of the stored message's id and the file's id. The access token must
        // not be part of it, since the address is kept in the message and passed on to whatever
        // shows the picture.
        QCOMPARE(image.message,
                 web() + QStringLiteral("chat/c-1/message/") + image.id + QStringLiteral("/file/") + fileId);
        QVERIFY(!image.message.contains(QStringLiteral("token")));

        // A voice recording shows at once, pending, from its file; its frame says 10 seconds, and
        // its echo takes its place.
        const qsizetype before = amina.state().messages.size();
        // The PNG is sent as a recording and must go through: this test follows the row, the frame
        // and the echo, not the sound. The row count stays at before + 1 afterwards, which shows
        // that the echo replaced the local row and did not add a second one.
        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::voice, picture, std::nullopt));
        QCOMPARE(amina.state().messages.size(), before + 1);
        QVERIFY(amina.state().messages.last().isLocalVoice() && amina.state().messages.last().isPending());
        QTRY_VERIFY_WITH_TIMEOUT(backend->chatFramesReceived().last().second.contains(R"("voice_message_duration":10)"),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!amina.state().messages.last().isPending(), 10000);
        QCOMPARE(amina.state().messages.size(), before + 1);
        QCOMPARE(amina.state().messages.last().kind, ChatViewMessageKind::voice);
        QVERIFY(amina.state().messages.last().voiceDuration == 10);
        QVERIFY(!amina.state().messages.last().isLocalVoice());

        // A file that cannot be read: the placeholder is marked undelivered with the error.
        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::image, dir.filePath("gone.png"),
                                    std::nullopt));
        QCOMPARE(amina.state().messages.last().status, ChatViewMessageStatus::undelivered);
        QVERIFY(amina.state().messages.last().isLocalImage());
        QVERIFY(!amina.state().errorMessage.isEmpty());
    }

    // What leaves is a fresh copy of the pixels: no text chunk or EXIF block of the file, and
    // the content type of what was written. A file that is no picture never leaves.
    void picturesLeaveWithoutMetadata()
    {
        QTemporaryDir dir;
        QImage pixels(16, 12, QImage::Format_RGB32);
        pixels.fill(Qt::darkCyan);
        QImage tagged = pixels;
        // The text is saved as a text chunk of the PNG. The marker "secret-spot" is put in all
        // three files, so one search of the uploaded bytes tells whether something of the original
        // slipped through.
        tagged.setText(QStringLiteral("Location"), QStringLiteral("36.7538,3.0588 secret-spot"));
        const QString png = dir.filePath(QStringLiteral("tagged.png"));
        QVERIFY(tagged.save(png, "PNG"));
        // A JPEG with an APP1 "Exif" segment right after its start marker.
        QByteArray jpeg;
        {
            QBuffer out(&jpeg);
            out.open(QIODevice::WriteOnly);
            QVERIFY(pixels.save(&out, "JPEG"));
        }
        // The length is given explicitly because the "Exif" header ends in two NUL bytes, at which
        // a plain string would stop.
        const QByteArray exif = QByteArray("Exif\0\0", 6) + "GPS secret-spot";
        // A JPEG segment's length counts its own two bytes but not the marker. Here that is 6 + 15
        // + 2 = 23, written high byte first as 00 17. The segment goes in at offset 2, right after
        // the two-byte start marker.
        const quint16 length = quint16(exif.size() + 2);
        jpeg.insert(2, QByteArray("\xFF\xE1") + char(length >> 8) + char(length & 0xFF) + exif);
        const QString jpg = dir.filePath(QStringLiteral("exif.jpg"));
        const QString text = dir.filePath(QStringLiteral("notes.png"));
        for (const auto &[path, bytes] :
             {std::pair{jpg, jpeg}, std::pair{text, QByteArray("secret-spot, only words")}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        // Makes sure the handmade JPEG still decodes. If it did not, the upload would be refused
        // as no picture and the EXIF check would not be reached.
        QVERIFY(!QImage::fromData(jpeg).isNull());

        ChatMessageProvider amina(QStringLiteral("c-1"), aminaDeps());
        QVERIFY(open(amina));
        waitForSockets(1);
        backend->clearRequests();
        for (const QString &picture : {png, jpg}) {
            awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::image, picture, std::nullopt));
            const auto uploads = backend->requestsTo(QStringLiteral("/chat/c-1/file"));
            QVERIFY(!uploads.isEmpty());
            const auto parts = testbackend::routes::multipartParts(uploads.last().request);
            QCOMPARE(parts.size(), 1);
            const QByteArray sent = parts.first().bytes;
            QVERIFY2(!sent.contains("secret-spot"), qPrintable(picture));
            QVERIFY(!sent.contains("Exif"));
            QBuffer buffer;
            buffer.setData(sent);
            QImageReader reader(&buffer);
            const QByteArray format = reader.format();
            // The format is detected from the uploaded bytes, not from the file's name, so the
            // declared content type has to match what was really written, even if the copy is in
            // another format than the original.
            QCOMPARE(parts.first().contentType, QStringLiteral("image/") + QString::fromLatin1(format));
            // Decodes the copy in full: dropping the metadata must leave a readable picture of the
            // same 16 by 12 pixels.
            QCOMPARE(reader.read().size(), pixels.size());
        }
        const qsizetype uploaded = backend->requestsTo(QStringLiteral("/chat/c-1/file")).size();
        QCOMPARE(uploaded, 2);

        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::image, text, std::nullopt));
        // Words in a file named .png: the count does not move, so the content was examined before
        // any upload and the extension was not believed.
        QCOMPARE(backend->requestsTo(QStringLiteral("/chat/c-1/file")).size(), uploaded);
        const auto &messages = amina.state().messages;
        const auto refused = std::find_if(messages.cbegin(), messages.cend(),
                                          [&](const ChatViewMessage &m) { return m.localPath == text; });
        QVERIFY(refused != messages.cend());
        QCOMPARE(refused->status, ChatViewMessageStatus::undelivered);
        QCOMPARE(amina.state().errorMessage, qtTrId("upload_images_only"));
    }

    void archivedChatsRefuseSendsButNotReads()
    {
        auto phases = std::make_shared<FixedPhases>();
        phases->phases.insert(QStringLiteral("c-1"), ChatLifecyclePhase::archived);
        auto deps = aminaDeps();
        // The lambda shares ownership of the phases, so they live as long as the dependencies that
        // call it.
        deps.phaseOf = [phases](const QString &chatId) { return phases->phaseOf(chatId); };
        ChatMessageProvider amina(QStringLiteral("c-1"), deps);
        QVERIFY(open(amina));
        waitForSockets(1);
        const qsizetype frames = backend->chatFramesReceived().size();
        const ChatMessageState before = amina.state();
        awaitTask(
            amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("no"), std::nullopt));
        awaitTask(amina.reactToMessage(QStringLiteral("c-1"), before.messages.last(), QStringLiteral("👍")));
        // The whole state is compared, so the refused text and reaction may leave neither a row
        // nor a sign on the message.
        QCOMPARE(amina.state(), before);
        awaitTask(amina.messageRead(QStringLiteral("c-1"), before.messages.last()));
        // One frame more than before, and it is the read. The text and the reaction were asked for
        // earlier, so this also shows that neither of them went out.
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatFramesReceived().size(), frames + 1, 10000);
        QVERIFY(backend->chatFramesReceived().last().second.contains(R"("message_type":"read")"));
    }

    void unconfirmedSendsBecomeUndelivered()
    {
        // A server that takes the connection and never answers the handshake: the frame is held.
        QTcpServer silent;
        // The listening socket lets the connection be made while nothing replies, so the send is
        // queued: pending, and neither delivered nor failed until its timer is fired.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        auto timers = std::make_shared<ManualTimers>();
        ChatSessionAccess access;
        access.accessToken = [] { return QStringLiteral("t"); };
        const QString base = QStringLiteral("ws://127.0.0.1:%1/").arg(silent.serverPort());
        ChatSocketService dead(access, [base] { return base; });
        auto deps = aminaDeps(timers);
        deps.sockets = &dead;
        ChatMessageProvider amina(QStringLiteral("c-1"), deps);
        QVERIFY(open(amina));
        awaitTask(
            amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("lost"), std::nullopt));
        QCOMPARE(findText(amina.state(), QStringLiteral("lost"))->status, ChatViewMessageStatus::pending);
        // Exactly one confirmation timer, that of the text. Firing it by hand stands for a server
        // that stayed silent for the whole confirmation time.
        QCOMPARE(timers->fire(ChatMessageProvider::confirmTimeoutMs), 1);
        QCOMPARE(findText(amina.state(), QStringLiteral("lost"))->status, ChatViewMessageStatus::undelivered);
        QVERIFY(!amina.state().errorMessage.isEmpty());
        // A reaction with no echo in time is shown as not delivered.
        awaitTask(amina.reactToMessage(QStringLiteral("c-1"), *findId(amina.state(), QStringLiteral("msg-12")),
                                       QStringLiteral("👍")));
        QVERIFY(!amina.state().reactionUndelivered);
        QSignalSpy changes(&amina, &ChatMessageProvider::stateChanged);
        // Again a single timer, now the reaction's, as the text's went when it fired. A reaction
        // has no row of its own to mark, so the failure shows in the reactionUndelivered flag,
        // announced with one stateChanged.
        QCOMPARE(timers->fire(ChatMessageProvider::confirmTimeoutMs), 1);
        QVERIFY(amina.state().reactionUndelivered);
        QCOMPARE(changes.size(), 1);

        // No socket at all for the chat: undelivered at once, and the service's warning.
        awaitTask(dead.closeAll());
        LogCapture log;
        awaitTask(amina.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("nowhere"),
                                    std::nullopt));
        QCOMPARE(findText(amina.state(), QStringLiteral("nowhere"))->status, ChatViewMessageStatus::undelivered);
        QVERIFY(log.lines().join(u'\n').contains(QStringLiteral("no socket for chatId=c-1")));
    }

    void framesAreMergedOnce()
    {
        // No socket and no back end needed: frames applied directly.
        ChatMessageProvider::Dependencies deps;
        deps.userId = QStringLiteral("1");
        deps.backendWeb = [] { return QStringLiteral("http://b/"); };
        deps.timers = std::make_shared<ManualTimers>();
        // Neither a facade nor sockets are set, so this provider may be given frames and local
        // sends but must not be asked to load.
        ChatMessageProvider p(QStringLiteral("c-9"), deps);
        auto text = [](const char *id, const char *by, const char *when, const char *message) {
            return frame(QByteArray(R"({"message_type":"text","chat_id":"c-9","id":")") + id + R"(","sentBy":")" + by
                         + R"(","createdAt":")" + when + R"(","message":")" + message + "\"}");
        };
        // The frames come out of order and one comes twice: a at second 2, b at second 1, then a
        // again. The list sorts by creation time and takes an id once, which gives b, a.
        p.handleFrame(text("a", "2", "2024-05-03T10:00:02Z", "later"));
        p.handleFrame(text("b", "2", "2024-05-03T10:00:01Z", "earlier"));
        p.handleFrame(text("a", "2", "2024-05-03T10:00:02Z", "later"));
        QCOMPARE(idsOf(p.state()), (QStringList{"b", "a"}));

        // Two pending texts; the echo of the second confirms only the second.
        awaitTask(p.sendMessage(QStringLiteral("c-9"), ChatViewMessageKind::text, QStringLiteral("one"), std::nullopt));
        awaitTask(p.sendMessage(QStringLiteral("c-9"), ChatViewMessageKind::text, QStringLiteral("two"), std::nullopt));
        // The echo carries a server id the client has not met and no trace of the local one, so it
        // has to be matched by what it does hold, such as sender and words. "two" is confirmed in
        // its place while "one", although sent earlier, goes on waiting.
        p.handleFrame(text("c", "1", "2030-01-01T00:00:00Z", "two"));
        QCOMPARE(textsOf(p.state()), (QStringList{"earlier", "later", "one", "two"}));
        QVERIFY(findText(p.state(), QStringLiteral("one"))->isPending());
        QVERIFY(!findText(p.state(), QStringLiteral("two"))->isPending());

        // A text starting with "__image__" stays a text.
        p.handleFrame(text("d", "2", "2030-01-01T00:00:01Z", "__image__/etc/passwd"));
        QVERIFY(!p.state().messages.last().isLocalImage());
        QCOMPARE(p.state().messages.last().kind, ChatViewMessageKind::text);

        // An image frame without a message is no stored message: dropped.
        p.handleFrame(frame(
            R"({"message_type":"image","chat_id":"c-9","id":"e","sentBy":"2","createdAt":"2030-01-01T00:00:02Z","file_id":"f"})"));
        // The last row is still d: the image frame e, although it has an id, a sender and a
        // file_id, added nothing.
        QCOMPARE(p.state().messages.last().id, QStringLiteral("d"));
        // Reactions and reads of messages that are not shown change nothing.
        const ChatMessageState before = p.state();
        p.handleFrame(
            frame(R"({"message_type":"react","chat_id":"c-9","message_id":"zz","reaction":"x","sender_id":"2"})"));
        p.handleFrame(frame(R"({"message_type":"read","chat_id":"c-9","message_id":"zz","sender_id":"2"})"));
        p.handleFrame(frame(R"({"message_type":"unknown"})"));
        QCOMPARE(p.state(), before);
    }

    // A conversation that goes leaves the memory of its history to the user's next one, and
    // nothing of what it held: the next one shows every message, the same ids included.
    void historyMemoryPassesToTheNextConversation()
    {
        constexpr int count = 500;
        // Spreads the messages one second apart so they sort in the order they are made: i = 499
        // becomes 10:08:19, since 499 / 60 is 8 and the rest is 19. The ids depend on i alone, so
        // both chats use the same ones on purpose.
        auto text = [](const QString &chatId, int i) {
            return frame(QStringLiteral(R"({"message_type":"text","chat_id":"%1","id":"m-%2","sentBy":"2",)"
                                        R"("createdAt":"2024-05-03T10:%3:%4Z","message":"text %2"})")
                             .arg(chatId)
                             .arg(i)
                             .arg(i / 60, 2, 10, QLatin1Char('0'))
                             .arg(i % 60, 2, 10, QLatin1Char('0'))
                             .toUtf8());
        };
        const QPointer<ChatConversations> conversations = ScopeRoot::current<ChatConversations>();
        std::shared_ptr<ChatMessageProvider> first = conversations->acquire(QStringLiteral("c-1"));
        for (int i = 0; i < count; ++i)
            first->handleFrame(text(QStringLiteral("c-1"), i));
        QCOMPARE(first->state().messages.size(), count);
        // A weak pointer, to see the object really go after the last owner lets go. The wait
        // allows for a deletion that takes a turn of the event loop; the next conversation is
        // acquired only after that.
        const QPointer<ChatMessageProvider> gone = first.get();
        first.reset();
        QTRY_VERIFY(!gone);

        const std::shared_ptr<ChatMessageProvider> next = conversations->acquire(QStringLiteral("c-2"));
        QVERIFY(next->state().messages.isEmpty());
        // Empty but already roomy: the block of the previous list was handed on with its rows
        // removed, so filling it again up to that size need not allocate a new one.
        QVERIFY(next->state().messages.rows().capacity() >= count);
        for (int i = 0; i < count; ++i)
            next->handleFrame(text(QStringLiteral("c-2"), i));
        // The id m-7 is in this list already, so the size stays at 500. The 500 before it were
        // accepted although the first conversation had seen the same ids, so the memory of seen
        // ids is emptied when it is passed on.
        next->handleFrame(text(QStringLiteral("c-2"), 7));
        QCOMPARE(next->state().messages.size(), count);
        QCOMPARE(next->state().messages.last().message, QStringLiteral("text %1").arg(count - 1));
        QVERIFY(noDuplicates(next->state()));

        // Rows that replace the list go into the block it holds.
        ChatViewMessage row;
        row.id = QStringLiteral("a");
        QList<ChatViewMessage> block;
        block.reserve(count);
        ChatMessageList list;
        list.reuseBlock(std::move(block));
        // Two rows with the same id both stay: replace takes the rows as they are, and keeping ids
        // unique is up to the caller. The capacity below shows that they went into the reserved
        // block.
        QVERIFY(list.replace({row, row}));
        QCOMPARE(list.size(), 2);
        QVERIFY(list.rows().capacity() >= count);
    }

    void seenIdsTellEachIdOnce()
    {
        // Enough ids that a few share a hash tag (about five pairs): those are told apart by
        // their text. The table grows many times on the way.
        constexpr int count = 200000;
        auto idOf = [](int i) { return QStringLiteral("msg-%1").arg(i); };
        ChatSeenIds seen;
        QVERIFY(!seen.contains(idOf(0)));
        int refused = 0;
        // First pass: every id is new, so a single refusal would mean that two different ids were
        // taken for one another, and a message would be lost from view.
        for (int i = 0; i < count; ++i)
            refused += seen.insert(idOf(i)) ? 0 : 1;
        QCOMPARE(refused, 0);
        // An empty id is stored and refused the second time like any other, and it counts: 200000
        // + 1 entries are expected below.
        QVERIFY(seen.insert(QString()));
        int accepted = 0, missing = 0;
        // Second pass, over the table at its final size: no id may be accepted again or be gone,
        // which would show that growing the table had lost entries.
        for (int i = 0; i < count; ++i) {
            accepted += seen.insert(idOf(i)) ? 1 : 0;
            missing += seen.contains(idOf(i)) ? 0 : 1;
        }
        QCOMPARE(accepted, 0);
        QCOMPARE(missing, 0);
        QVERIFY(!seen.insert(QString()));
        QVERIFY(!seen.contains(idOf(count)));
        QCOMPARE(seen.size(), count + 1);

        // Clearing must forget the ids as well as the count, so that the same id can be taken once
        // more, and again only once.
        seen.clear();
        QCOMPARE(seen.size(), 0);
        QVERIFY(!seen.contains(idOf(1)));
        QVERIFY(seen.insert(idOf(1)));
        QVERIFY(!seen.insert(idOf(1)));
    }

    void messageListTellsWhatEachChangeDid()
    {
        // Builds a delivered row at a chosen second after one fixed time. The list sorts by that
        // time, so the second argument decides where the row lands.
        auto row = [](const char *id, int second, const char *by = "2") {
            ChatViewMessage m;
            m.id = QLatin1String(id);
            m.sentBy = QLatin1String(by);
            m.createdAt = DateTime::fromMicrosecondsSinceEpoch((1714730400LL + second) * 1000000, false);
            m.status = ChatViewMessageStatus::delivered;
            return m;
        };
        auto ids = [](const ChatMessageList &list) {
            QStringList out;
            for (const ChatViewMessage &m : list)
                out << m.id;
            return out.join(QLatin1Char(' '));
        };
        // The expected record of a change: its revision, the positions of the inserted rows
        // counted in the new list, and the positions updated in place. No inserted list at all
        // means that anything may have changed, whereas an empty one means that nothing was
        // inserted.
        auto change = [](quint64 revision, std::optional<QList<qsizetype>> inserted, QList<qsizetype> updated = {}) {
            return ChatMessagesChange{revision, std::move(inserted), std::move(updated)};
        };
        const ChatMessageList::Correction none;
        ChatMessageList list;
        // Replacing nothing with nothing is no change, so the revision stays at 0 and whoever
        // watches it has nothing to redo.
        QVERIFY(!list.replace({}));
        QCOMPARE(list.revision(), quint64(0));
        QVERIFY(list.replace({row("c", 30), row("e", 50)}));
        QCOMPARE(list.lastChange(), change(1, std::nullopt));

        // A frame between two rows, a page older than all of them: their positions.
        list.place(row("d", 40), std::nullopt, none);
        // d, at second 40, lands between c at 30 and e at 50, so its position is 1. The page
        // placed next is older than everything held and takes positions 0 and 1.
        QCOMPARE(list.lastChange(), change(2, QList<qsizetype>{1}));
        list.place(QList<ChatViewMessage>{row("a", 10), row("b", 20)}, {}, none);
        QCOMPARE(list.lastChange(), change(3, QList<qsizetype>{0, 1}));
        QCOMPARE(ids(list), QStringLiteral("a b c d e"));

        // A pending row, then its echo: a row went, so anything may have changed.
        ChatViewMessage pending = row("pending-1", 60, "1");
        pending.status = ChatViewMessageStatus::pending;
        list.place(pending, std::nullopt, none);
        QCOMPARE(list.lastChange(), change(4, QList<qsizetype>{5}));
        list.place(row("f", 60, "1"), QStringLiteral("pending-1"), none);
        // The pending row went and f took its place. A record of insertions cannot tell of a
        // removal, so the change is reported as unknown.
        QCOMPARE(list.lastChange(), change(5, std::nullopt));
        QCOMPARE(ids(list), QStringLiteral("a b c d e f"));
        // A frame shown already whose pending twin is gone: a change that inserted nothing.
        list.place(std::nullopt, QStringLiteral("pending-9"), none);
        QCOMPARE(list.lastChange(), change(6, QList<qsizetype>()));

        // The correction: a held first row given another sender is no insertion; a new first
        // row is.
        auto toRequester = [](QList<ChatViewMessage> &rows) { rows.first().sentBy = QStringLiteral("1"); };
        // The correction runs along with the insertion and gives a, already held, another sender.
        // Saying just that g was inserted would leave that row stale for whoever follows the
        // changes, so the change is reported as unknown.
        list.place(row("g", 70), std::nullopt, toRequester);
        QCOMPARE(list.lastChange(), change(7, std::nullopt));
        list.place(QList<ChatViewMessage>{row("0", 0)}, {}, toRequester);
        // The new row 0 is itself the first row and is corrected on its way in, while the rows
        // already held stay as they were. An insertion at 0 therefore tells the whole story.
        QCOMPARE(list.lastChange(), change(8, QList<qsizetype>{0}));
        QCOMPARE(list.first().sentBy, QStringLiteral("1"));

        // In place: nothing changed is no change.
        QVERIFY(!list.updateRows([](QList<ChatViewMessage> &) { return QList<qsizetype>(); }));
        QCOMPARE(list.revision(), quint64(8));
        // The callback edits the rows and returns the positions it touched. That answer is what
        // lastChange passes on, so a position left out would go unnoticed by whoever relies on it.
        QVERIFY(list.updateRows([](QList<ChatViewMessage> &rows) {
            rows[2].status = ChatViewMessageStatus::read;
            return QList<qsizetype>{2};
        }));
        QCOMPARE(list.lastChange(), change(9, QList<qsizetype>(), {2}));

        // Only a pending row becomes undelivered, and only once.
        pending.id = QStringLiteral("pending-2");
        list.place(pending, std::nullopt, none);
        QVERIFY(!list.markUndelivered(QStringLiteral("a")));
        QVERIFY(list.markUndelivered(QStringLiteral("pending-2")));
        QCOMPARE(list[list.indexOf(QStringLiteral("pending-2"))].status, ChatViewMessageStatus::undelivered);
        QVERIFY(!list.markUndelivered(QStringLiteral("pending-2")));
        // Placing pending-2 was revision 10 and marking it 11. The refused calls before and after
        // did not move the revision, and the removal makes it 12.
        QCOMPARE(list.lastChange(), change(11, std::nullopt));
        QVERIFY(list.remove(QStringLiteral("pending-2")));
        QVERIFY(!list.remove(QStringLiteral("pending-2")));
        QCOMPARE(list.revision(), quint64(12));

        // Two lists are the same with the same rows at the same revision.
        ChatMessageList other = list;
        QCOMPARE(other, list);
        // The same rows again, but replace counts as a change and moves the revision on. The lists
        // then differ although their rows do not, so equality also tells whether something
        // happened in between.
        other.replace(list.rows());
        QVERIFY(!(other == list));
    }

    void firstMessageShownAsTheRequesters()
    {
        // Amina (1) posted m-2; Yacine (2) asked for it through link l-2 on c-1. The back end
        // attributes his introduction, the first message here, to the poster.
        for (auto &m : backend->data()["messages"]) {
            // Changed in the back end's data before the conversation is opened, so that it is
            // loaded with this text.
            if (m["id"] == "msg-3")
                m["message"] = "Done many of these.";
        }
        auto missions = std::make_shared<FixedMissions>();
        const auto facade = Locator::instance().get<VxServiceClientService>();
        missions->snapshot.mission = awaitTask(facade->missionByIdMissionIdGet(QStringLiteral("m-2")));
        missions->snapshot.missionRequestLinks = awaitTask(facade->listMissionLinks(QStringLiteral("m-2"), 500));
        auto deps = aminaDeps();
        deps.missions = missions;
        ChatMessageProvider amina(QStringLiteral("c-1"), deps);
        QVERIFY(open(amina));
        QCOMPARE(amina.state().messages.first().id, QStringLiteral("msg-3"));
        // Shown as Yacine's although the back end gives the poster as its sender: the mission and
        // its links tell the client who really wrote the introduction.
        QCOMPARE(amina.state().messages.first().sentBy, QStringLiteral("2"));
        // Older pages: the first message is now the system card, which stays as stored, and
        // what the poster wrote is hers.
        awaitTask(amina.loadMore(ChatMessageProvider::Direction::previous, amina.state().messages.first()));
        // The older page puts another message first. Its sender stays 1, which shows that the
        // correction does not simply go to whichever row is at the top.
        QCOMPARE(amina.state().messages.first().id, QStringLiteral("msg-c1-1"));
        QCOMPARE(amina.state().messages.first().sentBy, QStringLiteral("1"));
        for (const ChatViewMessage &m : amina.state().messages) {
            if (m.id == QLatin1String("msg-c1-2"))
                QCOMPARE(m.sentBy, QStringLiteral("1"));
        }
    }

    // Signing out deletes the user's scope: her open conversation goes with it, though still
    // held, and her sockets close.
    void signingOutDisposesTheConversations()
    {
        // Held on purpose for the whole test, to show that the end of the scope, and not the last
        // reader, ends the conversation. After closeSession the object is gone, so only the weak
        // pointers may be looked at.
        const std::shared_ptr<ChatMessageProvider> amina
            = ScopeRoot::current<ChatConversations>()->acquire(QStringLiteral("c-1"));
        const QPointer<ChatMessageProvider> conversation = amina.get();
        QVERIFY(open(*amina));
        waitForSockets(1);
        awaitTask(
            amina->sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("bye"), std::nullopt));
        const QPointer<ChatSocketService> sockets = ScopeRoot::current<ChatSocketService>();
        awaitTask(auth->closeSession());
        // Waits for the socket service to go, then expects the conversation to be gone without
        // waiting further. Conversations use the socket service through a plain pointer, so they
        // must not outlive it.
        QTRY_VERIFY(!sockets);
        QVERIFY(!conversation);
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size(), 0, 10000);
    }
};

// The guiless main makes a QCoreApplication, so the test runs without a display; QImage and its
// readers do not need more. The include below brings in the moc code for a Q_OBJECT class declared
// in a source file.
QTEST_GUILESS_MAIN(ChatConversationTest)
#include "chat_conversation_test.moc"
