// SPDX-License-Identifier: MIT
// The chat-list state through the client's real registrations against the test back end: both
// lists, the unread counts the bars show, a second user's message raising them, selection and
// read marks dropping them, and signing out taking them along.
#include "../chat_view_support/chat_client.h"
#include "../chat_view_support/manual_chat_timers.h"
#include "app/scope_root.h"
#include "await_task.h"
#include "http_test_support.h"
#include "memory_storage.h"

#include "api_routes.h"
#include "app/chat_stores.h"
#include "app/register_dependencies.h"
#include "app/root/app_bar_model.h"
#include "app/root/root_sources.h"
#include "apps/client/chat/application/chat_list_model.h"
#include "apps/client/chat/application/chat_message_provider.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/presentation/chat_list_mobile_model.h"
#include "apps/client/chat/presentation/chat_page_model.h"
#include "apps/client/chat/presentation/chat_sidebar_model.h"
#include "core/links/chat_unread_source.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/config/environment.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/storage/storage_service.h"
#include "test_backend.h"

#include "apps/client/chat/presentation/chat_list_grouping.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroSignal>
#include <QtTest>

using testbackend::TestBackend;

namespace {

QStringList chatIdsOf(const QList<ChatSummaryPtr> &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r->chatId;
    return out;
}

WebsocketRecieveMessage frame(const QByteArray &json)
{
    return WebsocketRecieveMessage::fromFrame(json);
}

QByteArray textFrame(const char *id, const char *sender, const QByteArray &createdAt = "2024-05-03T10:00:00.000Z")
{
    return QByteArray(R"({"id":")") + id + R"(","chat_id":"c-1","sentBy":")" + sender + R"(","createdAt":")" + createdAt
        + R"(","message":"hi","reply_message":null,"message_type":"text"})";
}

const ChatListRow *tileOf(const ChatListRowsModel &model, const QString &chatId)
{
    for (const ChatListRow &row : model.rows())
        if (row.kind == ChatListRow::Tile && row.chatId == chatId)
            return &row;
    return nullptr;
}

} // namespace

class ChatListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    std::shared_ptr<AuthService> auth;
    QObject root;

private slots:
    void init()
    {
        backend = testbackend::startSeededBackend();
        QVERIFY(backend);
        conversationtest::registerChatClient(*backend, &root);
        auth = Locator::instance().get<AuthService>();
        awaitTask(
            auth->login(AuthModel{QStringLiteral("amina"), QStringLiteral("Amina2024pass"), QStringLiteral("passed")}));
        QCOMPARE(auth->currentUser()->id(), QStringLiteral("1"));
    }

    void cleanup()
    {
        auth.reset();
        Locator::instance().reset();
        backend.reset();
    }

    void registeredForTheBarsAndTheConversations()
    {
        const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
        QVERIFY(provider);
        QCOMPARE(RootSources::chatUnread(ScopeRoot::current<ChatUnreadSource>()),
                 static_cast<ChatUnreadSource *>(provider.get()));

        // A refresh with no known chats loads them instead of clearing the counts.
        QSignalSpy total(provider.get(), &ChatUnreadSource::totalUnreadCountChanged);
        provider->refreshUnreadCount();
        QTRY_COMPARE_WITH_TIMEOUT(provider->totalUnreadCount(), 3, 10000);
        const auto &s = provider->state();
        QVERIFY2(!s.loadFailure, qPrintable(s.loadFailure ? s.loadFailure->text() : QString()));
        QStringList all = chatIdsOf(s.chats) + chatIdsOf(s.archivedChats);
        QVERIFY(all.contains(QStringLiteral("c-1")) && all.contains(QStringLiteral("c-2")));
        QCOMPARE(s.unreadCounts.value(QStringLiteral("c-1")), 2);
        QCOMPARE(s.unreadCounts.value(QStringLiteral("c-2")), 1);
        QVERIFY(total.count() >= 1);
        QVERIFY(provider->phaseOf(QStringLiteral("c-1")).has_value());
        QVERIFY(!provider->phaseOf(QStringLiteral("nope")).has_value());
        // One registration per listed chat, even after a second refresh.
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size(), 1, 10000);
        awaitTask(provider->refreshUnreadCounts());
        QCOMPARE(backend->chatSockets(QStringLiteral("c-1")).size(), 1);
    }

    void unreadRules()
    {
        const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
        awaitTask(provider->loadChats());
        QCOMPARE(provider->totalUnreadCount(), 3);
        // The total's own signal comes once for each change of the total, never for other changes.
        QSignalSpy total(provider.get(), &ChatUnreadSource::totalUnreadCountChanged);

        // Another user's message raises its chat; the user's own changes nothing.
        provider->handleSocketEvent(QStringLiteral("c-1"), frame(textFrame("x-1", "2")));
        QCOMPARE(provider->state().unreadCounts.value(QStringLiteral("c-1")), 3);
        QCOMPARE(provider->totalUnreadCount(), 4);
        provider->handleSocketEvent(QStringLiteral("c-1"), frame(textFrame("x-2", "1")));
        QCOMPARE(provider->totalUnreadCount(), 4);
        // The other side's read mark changes nothing; the user's own clears the chat.
        provider->handleSocketEvent(
            QStringLiteral("c-2"),
            frame(R"({"message_type":"read","chat_id":"c-2","sender_id":"3","message_id":"msg-1"})"));
        QCOMPARE(provider->state().unreadCounts.value(QStringLiteral("c-2")), 1);
        provider->handleSocketEvent(
            QStringLiteral("c-2"),
            frame(R"({"message_type":"read","chat_id":"c-2","sender_id":"1","message_id":"msg-1"})"));
        QVERIFY(!provider->state().unreadCounts.contains(QStringLiteral("c-2")));
        QCOMPARE(provider->totalUnreadCount(), 3);
        QCOMPARE(total.count(), 2);

        // Selecting a chat drops its count and posts the read mark; its messages then count 0.
        awaitTask(provider->selectChat(QStringLiteral("c-1"), ChatOrigin::requests));
        QCOMPARE(provider->state().currentChatId, QStringLiteral("c-1"));
        QVERIFY(provider->state().currentChat && provider->state().currentChat->id() == QStringLiteral("c-1"));
        QCOMPARE(provider->totalUnreadCount(), 0);
        provider->handleSocketEvent(QStringLiteral("c-1"), frame(textFrame("x-3", "2")));
        QCOMPARE(provider->totalUnreadCount(), 0);
        // The server agrees: nothing unread is left for amina in c-1.
        awaitTask(provider->refreshUnreadCounts());
        QCOMPARE(provider->state().unreadCounts.value(QStringLiteral("c-1")), 0);

        // Sections and the archive header toggle.
        total.clear();
        provider->toggleSection(ChatOrigin::requests);
        QVERIFY(!provider->state().expandedSections.contains(int(ChatOrigin::requests)));
        provider->toggleSection(ChatOrigin::requests);
        QVERIFY(provider->state().expandedSections.contains(int(ChatOrigin::requests)));
        provider->toggleShowArchivedChats();
        QVERIFY(provider->state().showArchivedChats);
        QCOMPARE(total.count(), 0);
    }

    void aLiveMessageOfTheOtherUserRaisesTheBadge()
    {
        const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
        awaitTask(provider->loadChats());
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !backend->chatSockets(QStringLiteral("c-1")).first()->property("chatUserId").toString().isEmpty(), 10000);

        // Yacine writes through a conversation of his own.
        const QString token = backend->issueToken(QStringLiteral("yacine"));
        const auto bearer = std::make_shared<BearerToken>();
        bearer->set(token);
        auto facade = std::make_shared<VxServiceClientService>(bearer);
        ChatSessionAccess access;
        access.accessToken = [token] { return token; };
        const QString base = backend->wsBaseUrl() + QStringLiteral("/chat/ws/chats/");
        ChatSocketService sockets(access, [base] { return base; });
        ChatMessageProvider::Dependencies d;
        d.backend = facade;
        d.sockets = &sockets;
        d.userId = QStringLiteral("2");
        const QString web = backend->baseUrl() + QLatin1Char('/');
        d.backendWeb = [web] { return web; };
        ChatMessageProvider yacine(QStringLiteral("c-1"), d);
        awaitTask(yacine.initChat());
        QTRY_COMPARE_WITH_TIMEOUT(backend->chatSockets(QStringLiteral("c-1")).size(), 2, 10000);
        const int before = provider->totalUnreadCount();
        awaitTask(yacine.sendMessage(QStringLiteral("c-1"), ChatViewMessageKind::text, QStringLiteral("Are you there?"),
                                     std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(provider->totalUnreadCount(), before + 1, 10000);
    }

    void theBadgeStillCountsAfterADrop()
    {
        auto timers = std::make_shared<chattest::ManualChatTimers>();
        auto deps = chatListDependencies(Locator::instance(), ScopeRoot::scope()->userId(),
                                         ScopeRoot::current<ChatSocketService>());
        deps.timers = timers;
        deps.random = [] { return 0.0; };
        ChatProvider provider(deps);
        awaitTask(provider.loadChats());
        const QString chat = QStringLiteral("c-1");
        auto authenticated = [&] {
            const QList<QWebSocket *> sockets = backend->chatSockets(chat);
            return sockets.size() == 1 && !sockets.first()->property("chatUserId").toString().isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(authenticated(), 10000);
        const int before = provider.state().unreadCounts.value(chat);

        // The network blinks: the registration comes back after 3 s, then 6 s after a second blink.
        backend->dropChatSockets(chat);
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(ReconnectBackoff::firstDelayMs), 1, 10000);
        QCOMPARE(timers->fire(ReconnectBackoff::firstDelayMs), 1);
        QTRY_VERIFY_WITH_TIMEOUT(authenticated(), 10000);
        backend->dropChatSockets(chat);
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(2 * ReconnectBackoff::firstDelayMs), 1, 10000);
        QCOMPARE(timers->fire(2 * ReconnectBackoff::firstDelayMs), 1);
        QTRY_VERIFY_WITH_TIMEOUT(authenticated(), 10000);

        // Yacine writes: the badge counts it.
        const QString token = backend->issueToken(QStringLiteral("yacine"));
        ChatSessionAccess access;
        access.accessToken = [token] { return token; };
        const QString base = backend->wsBaseUrl() + QStringLiteral("/chat/ws/chats/");
        ChatSocketService yacine(access, [base] { return base; });
        ChatRegistration quiet;
        awaitTask(yacine.connect(chat, std::move(quiet)));
        QVERIFY(yacine.send(
            chat, WebsocketSendTextMessage{chat, QStringLiteral("Still there?"), QStringLiteral("2"), std::nullopt}));
        QTRY_COMPARE_WITH_TIMEOUT(provider.state().unreadCounts.value(chat), before + 1, 10000);

        // Starting over (as at a sign-out) drops an armed re-registration.
        backend->dropChatSockets(chat);
        QTRY_COMPARE_WITH_TIMEOUT(timers->armed.size(), 1, 10000);
        provider.resetState();
        QCOMPARE(timers->armed.size(), 0);
    }

    void theListModelFollowsTheProvider()
    {
        const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
        ChatListModel active(provider.get(), nullptr);
        ChatListModel archive(provider.get(), nullptr);
        archive.setArchived(true);
        QAbstractItemModelTester activeTester(&active, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester archiveTester(&archive, QAbstractItemModelTester::FailureReportingMode::QtTest);
        awaitTask(provider->loadChats());
        QCOMPARE(active.rowCount() + archive.rowCount(), 2);
        QCOMPARE(active.totalBadgeText(), QStringLiteral("3"));
        int c1 = -1;
        for (int row = 0; row < active.rowCount(); ++row)
            if (active.index(row).data(ChatListModel::ChatIdRole) == QStringLiteral("c-1"))
                c1 = row;
        QVERIFY(c1 >= 0);
        QCOMPARE(active.index(c1).data(ChatListModel::BadgeTextRole).toString(), QStringLiteral("2"));

        // A count change updates the row in place, without a reset.
        QSignalSpy reset(&active, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&active, &QAbstractItemModel::dataChanged);
        provider->handleSocketEvent(QStringLiteral("c-1"), frame(textFrame("x-9", "2")));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(active.index(c1).data(ChatListModel::UnreadCountRole).toInt(), 3);

        // Selecting through the model drops the count and marks the row current.
        active.select(c1);
        QTRY_VERIFY_WITH_TIMEOUT(active.index(c1).data(ChatListModel::CurrentRole).toBool(), 10000);
        QCOMPARE(active.index(c1).data(ChatListModel::BadgeTextRole).toString(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(provider->state().currentChat.has_value(), 10000);
    }

    // The missions, their links and the unread counts are all asked for before any of them is
    // awaited: here every mission answer is held back, yet the links and the counts go out.
    void aLoadAsksForEverythingAtOnce()
    {
        ChatProvider::Dependencies d = chatListDependencies(Locator::instance(), ScopeRoot::scope()->userId(),
                                                            ScopeRoot::current<ChatSocketService>());
        QObject gate; // a name opens it
        int missionCalls = 0;
        int linkCalls = 0;
        const auto realMission = d.missions.missionById;
        const auto realLinks = d.missions.missionLinks;
        d.missions.missionById = [&missionCalls, &gate, realMission](QString id) -> QCoro::Task<Mission> {
            ++missionCalls;
            if (gate.objectName().isEmpty())
                co_await qCoro(&gate, &QObject::objectNameChanged);
            co_return co_await realMission(std::move(id));
        };
        d.missions.missionLinks = [&linkCalls, realLinks](QString id) -> QCoro::Task<QList<MissionLink>> {
            ++linkCalls;
            co_return co_await realLinks(std::move(id));
        };
        ChatProvider provider(d);
        backend->clearRequests();
        auto load = provider.loadChats();
        QTRY_VERIFY_WITH_TIMEOUT(missionCalls > 0 && linkCalls == missionCalls, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!backend->requestsTo(QStringLiteral("/chat/chats/c-1/unread/count")).isEmpty()
                                     && !backend->requestsTo(QStringLiteral("/chat/chats/c-2/unread/count")).isEmpty(),
                                 10000);
        QVERIFY(provider.state().isListRefreshing);
        QVERIFY(provider.state().chats.isEmpty() && provider.state().archivedChats.isEmpty());
        gate.setObjectName(QStringLiteral("open"));
        awaitTask(std::move(load));
        // The lists come with their counts.
        QCOMPARE(provider.totalUnreadCount(), 3);
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-1")), 2);
        QVERIFY(!provider.state().isListRefreshing);
        QCOMPARE(chatIdsOf(provider.state().chats).size() + chatIdsOf(provider.state().archivedChats).size(), 2);
    }

    // The chat list and the user's own requests need nothing of each other: the second goes out
    // while the first is still unanswered.
    void bothListsAreAskedTogether()
    {
        ChatProvider provider(chatListDependencies(Locator::instance(), ScopeRoot::scope()->userId(),
                                                   ScopeRoot::current<ChatSocketService>()));
        backend->clearRequests();
        backend->holdNext("GET", QStringLiteral("^/chat/list$"));
        auto load = provider.loadChats();
        QTRY_VERIFY_WITH_TIMEOUT(!backend->requestsTo(QStringLiteral("/mission/requests/by-user")).isEmpty(), 10000);
        QCOMPARE(backend->requestsTo(QStringLiteral("/chat/list")).size(), 1);
        QVERIFY(provider.state().isListRefreshing);
        QCOMPARE(backend->releaseHeld(), 1);
        awaitTask(std::move(load));
        QCOMPARE(chatIdsOf(provider.state().chats).size() + chatIdsOf(provider.state().archivedChats).size(), 2);
        QCOMPARE(provider.totalUnreadCount(), 3);
    }

    // A count answered before its chat's socket opened may miss a message written meanwhile (no
    // frame of it reached the lists): the next load asks it again. A reload then asks no count
    // that a socket has kept since; a chat whose socket ended meanwhile is asked again. Counts
    // of both kinds show with the reloaded lists.
    void aReloadAsksOnlyCountsNoSocketKept()
    {
        auto timers = std::make_shared<chattest::ManualChatTimers>();
        auto deps = chatListDependencies(Locator::instance(), ScopeRoot::scope()->userId(),
                                         ScopeRoot::current<ChatSocketService>());
        deps.timers = timers;
        deps.random = [] { return 0.0; };
        ChatProvider provider(deps);
        // Each chat gets one more unread message for amina right after its first count is answered.
        QSet<QString> written;
        QObject writer;
        connect(backend.get(), &TestBackend::requestHandled, &writer,
                [this, &written](const QString &, const QString &path, int) {
                    static const QRegularExpression countPath(QStringLiteral("^/chat/chats/(c-\\d+)/unread/count$"));
                    const QRegularExpressionMatch match = countPath.match(path);
                    if (!match.hasMatch() || written.contains(match.captured(1)))
                        return;
                    written.insert(match.captured(1));
                    auto &count = backend->data()["unread"][match.captured(1).toStdString()]["1"];
                    count = count.get<int>() + 1;
                });
        awaitTask(provider.loadChats());
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-1")), 2);
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-2")), 1);
        const QPointer<ChatSocketService> sockets = ScopeRoot::current<ChatSocketService>();
        QTRY_VERIFY_WITH_TIMEOUT(sockets->isOpen(QStringLiteral("c-1")) && sockets->isOpen(QStringLiteral("c-2")),
                                 10000);
        const auto counted = [this](const char *chatId) {
            return backend
                ->requestsTo(QStringLiteral("/chat/chats/") + QLatin1String(chatId) + QStringLiteral("/unread/count"))
                .size();
        };
        // The sockets opened after those answers: the next load asks again, and agrees with the
        // server.
        backend->clearRequests();
        awaitTask(provider.loadChats());
        QCOMPARE(counted("c-1"), 1);
        QCOMPARE(counted("c-2"), 1);
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-1")), 3);
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-2")), 2);

        // A message of the other user while the socket listens: counted from its frame.
        provider.handleSocketEvent(QStringLiteral("c-2"), frame(textFrame("x-live", "3")));
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-2")), 3);

        backend->clearRequests();
        awaitTask(provider.loadChats());
        QCOMPARE(counted("c-1") + counted("c-2"), 0);
        QVERIFY(!backend->requestsTo(QStringLiteral("/chat/list")).isEmpty());
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-1")), 3);
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-2")), 3);
        QCOMPARE(provider.totalUnreadCount(), 6);

        // c-1's socket ends: until it is back, its count is the server's to tell.
        backend->clearRequests();
        backend->dropChatSockets(QStringLiteral("c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(timers->count(ReconnectBackoff::firstDelayMs), 1, 10000);
        awaitTask(provider.loadChats());
        QCOMPARE(counted("c-1"), 1);
        QCOMPARE(counted("c-2"), 0);
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-1")), 3);
        QCOMPARE(provider.state().unreadCounts.value(QStringLiteral("c-2")), 3);
    }

    // Both list views show a spinner while the first load runs, and its failure with a retry.
    void theListsSayWhenTheyLoadAndWhenTheyFail()
    {
        const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
        provider->resetState();
        ChatSidebarModel sidebar(provider.get(), nullptr);
        ChatListMobileModel phone(provider.get(), nullptr);
        QAbstractItemModelTester sidebarTester(&sidebar, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester phoneTester(&phone, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!sidebar.loading() && sidebar.loadError().isEmpty());
        backend->failNext("GET", QStringLiteral("^/chat/list$"),
                          testbackend::Response::error(500, QStringLiteral("Internal Server Error"),
                                                       QStringLiteral("Chats are down")));
        auto load = provider->loadChats();
        QVERIFY(sidebar.loading() && phone.loading());
        awaitTask(std::move(load));
        QVERIFY(!sidebar.loading() && !phone.loading());
        QVERIFY(!sidebar.loadError().isEmpty());
        QCOMPARE(phone.loadError(), sidebar.loadError());

        QSignalSpy status(&phone, &ChatListRowsModel::listStatusChanged);
        phone.retry();
        QTRY_VERIFY_WITH_TIMEOUT(provider->state().chats.size() + provider->state().archivedChats.size() == 2, 10000);
        QVERIFY(sidebar.loadError().isEmpty() && phone.loadError().isEmpty());
        QVERIFY(!sidebar.loading());
        QVERIFY(status.count() >= 1);

        // A reload that fails keeps the chats on screen, below its failure.
        QVERIFY(sidebar.holdsChats() && phone.holdsChats());
        backend->failNext("GET", QStringLiteral("^/chat/list$"),
                          testbackend::Response::error(500, QStringLiteral("Internal Server Error"),
                                                       QStringLiteral("Chats are down")));
        awaitTask(provider->loadChats());
        QVERIFY(provider->state().loadFailure);
        QVERIFY(!sidebar.loading() && sidebar.holdsChats());
        QCOMPARE(sidebar.loadError(), QStringLiteral("Chats are down"));
        QCOMPARE(phone.loadError(), sidebar.loadError());
        QVERIFY(provider->state().chats.size() + provider->state().archivedChats.size() == 2);
    }

    // A chat whose record cannot be loaded is never shown with the previous chat's record (its
    // header, its card): the selection keeps the failure instead, and a later load of it clears it.
    void aChatThatCannotOpenKeepsNothingOfThePreviousOne()
    {
        const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
        provider->resetState();
        awaitTask(provider->loadChats());
        ChatPageModel page(provider.get(), nullptr);
        awaitTask(provider->selectChat(QStringLiteral("c-1"), ChatOrigin::requests));
        QVERIFY(provider->state().currentChat && provider->state().currentChat->id() == QStringLiteral("c-1"));
        QVERIFY(page.hasCurrentChat() && page.chatFailure().isEmpty());

        backend->failNext("GET", QStringLiteral("^/chat/c-2$"),
                          testbackend::Response::error(500, QStringLiteral("Internal Server Error"),
                                                       QStringLiteral("Chats are down")));
        awaitTask(provider->selectChat(QStringLiteral("c-2"), ChatOrigin::requests));
        QCOMPARE(provider->state().currentChatId, QStringLiteral("c-2"));
        QVERIFY(!provider->state().currentChat);
        QVERIFY(!page.hasCurrentChat() && !page.chatLoading());
        QCOMPARE(page.chatFailure(), QStringLiteral("Chats are down"));
        QVERIFY(!page.chatAwaitsServer());

        // The same chat asked for again: its own record, no failure.
        awaitTask(provider->selectChat(QStringLiteral("c-2"), ChatOrigin::requests));
        QVERIFY(provider->state().currentChat && provider->state().currentChat->id() == QStringLiteral("c-2"));
        QVERIFY(page.hasCurrentChat() && page.chatFailure().isEmpty());
    }

    // A message moves its chat's time on the list, the user's own too.
    void aNewMessageMovesItsChatsTime()
    {
        const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
        awaitTask(provider->loadChats());
        ChatSidebarModel sidebar(provider.get(), nullptr);
        QAbstractItemModelTester tester(&sidebar, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QDateTime now = QDateTime::currentDateTime();
        sidebar.setClock([now] { return ChatSidebarModel::Clock{now, QLocale(QStringLiteral("en_US"))}; });
        const ChatSummaryPtr before = provider->state().chats.value(0);
        QVERIFY(before && before->chatId == QStringLiteral("c-1"));
        sidebar.toggleGroup(ChatListGrouping::sidebarMissionLabel(*before));
        QVERIFY(tileOf(sidebar, QStringLiteral("c-1")));
        QVERIFY(!tileOf(sidebar, QStringLiteral("c-1"))->subtitle.contains(QLatin1String("2024-")));

        const QDateTime written = now.addSecs(-60);
        provider->handleSocketEvent(QStringLiteral("c-1"),
                                    frame(textFrame("x-t", "1", written.toUTC().toString(Qt::ISODateWithMs).toUtf8())));
        QCOMPARE(tileOf(sidebar, QStringLiteral("c-1"))->subtitle,
                 qtTrId("last_message_at") + QLatin1Char(' ') + written.toString(QStringLiteral("HH:mm")));
        QVERIFY(provider->state().chats.first()->lastMessageAt.has_value());
        // An older frame (a late echo) leaves the time alone.
        provider->handleSocketEvent(QStringLiteral("c-1"), frame(textFrame("x-u", "2")));
        QCOMPARE(tileOf(sidebar, QStringLiteral("c-1"))->subtitle,
                 qtTrId("last_message_at") + QLatin1Char(' ') + written.toString(QStringLiteral("HH:mm")));
    }

    // The chat lists go with the user's scope: a load in flight when she signs out writes
    // nothing back, and the bars read nobody's count.
    void signingOutTakesTheChatListsAlong()
    {
        const QPointer<ChatProvider> provider = ScopeRoot::current<ChatProvider>();
        awaitTask(provider->loadChats());
        QVERIFY(!provider->state().chats.isEmpty() || !provider->state().archivedChats.isEmpty());
        auto pending = provider->loadChats();
        awaitTask(auth->closeSession());
        awaitTask(std::move(pending));
        QTRY_VERIFY(!provider);
        QVERIFY(!ScopeRoot::current<ChatProvider>());
        QCOMPARE(RootSources::chatUnread(ScopeRoot::current<ChatUnreadSource>())->totalUnreadCount(), 0);
    }

    // A bar built while nobody is signed in shows the count of whoever signs in next.
    void aBarBuiltBeforeSignInFollowsTheNextUser()
    {
        awaitTask(auth->closeSession());
        QTRY_VERIFY(!ScopeRoot::current<ChatProvider>());
        AppBarModel bar;
        QAbstractItemModelTester destinationsTester(bar.destinations(),
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester notificationsTester(bar.notifications(),
                                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto chatBadge = [&bar] {
            for (const NavDestinationRow &d : bar.destinations()->rows()) {
                if (d.routeName == QLatin1String("chatView"))
                    return d.badgeText;
            }
            return QStringLiteral("no chat destination");
        };
        QCOMPARE(chatBadge(), QString());
        awaitTask(
            auth->login(AuthModel{QStringLiteral("amina"), QStringLiteral("Amina2024pass"), QStringLiteral("passed")}));
        QVERIFY(ScopeRoot::current<ChatProvider>());
        QSignalSpy changed(&bar, &AppBarModel::changed);
        RootSources::chatUnread(ScopeRoot::current<ChatUnreadSource>())->refreshUnreadCount();
        QTRY_COMPARE_WITH_TIMEOUT(chatBadge(), QStringLiteral("3"), 10000);
        QVERIFY(changed.count() >= 1);
    }

    void badgeText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1 << QStringLiteral("1");
        QTest::newRow("99") << 99 << QStringLiteral("99");
        QTest::newRow("100") << 100 << QStringLiteral("99+");
        // clang-format on
    }
    void badgeText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(ChatProvider::badgeText(count), text);
    }
};

QTEST_MAIN(ChatListTest)
#include "chat_list_test.moc"
