// SPDX-License-Identifier: MIT
// The unread counts of amina's chat with yacine in the whole client, while yacine writes over a
// socket of his own: a message is read when its conversation is the page shown, never because
// the chat stays selected behind another page or a row of it was made.
#include "app/onboarding/onboarding_notifier.h"
#include "app/root/nav_rules.h"
#include "app/scope_root.h"
#include "apps/client/chat/application/chat_message_provider.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/conversation/conversation_view_model.h"
#include "apps/client/chat/presentation/chat_list_rows_model.h"
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/chat/chat_socket_service.h"
#include "core/services/chat/websocket_send_message.h"
#include "test_backend.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

const QString chat = QStringLiteral("c-1"); // amina (1) with yacine (2)

} // namespace

class ChatUnreadE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;
    std::unique_ptr<ChatSocketService> m_yacine;
    int m_written = 0;

    static ChatProvider &chats() { return *ScopeRoot::current<ChatProvider>(); }
    QQuickItem *shown(const QString &name) { return m_client.item(name); }

    // What the back end counts unread for amina in the chat.
    int serverUnread() { return m_client.backend().data()["unread"][chat.toStdString()].value("1", 0); }
    // Read marks amina's client sent on the chat after yacine's last message reached the back end.
    int readsSinceLastWritten() const
    {
        const auto &frames = m_client.backend().chatFramesReceived();
        const QByteArray last = QStringLiteral("Still free on Friday? %1").arg(m_written).toUtf8();
        int reads = -1;
        for (const auto &[id, frame] : frames) {
            if (id != chat)
                continue;
            if (frame.contains(last))
                reads = 0;
            else if (reads >= 0 && frame.contains(R"("message_type":"read")"))
                ++reads;
        }
        return reads;
    }
    ConversationViewModel *conversation()
    {
        QQuickItem *view = m_client.anyItem(QStringLiteral("conversationView"));
        return view ? view->property("viewModel").value<ConversationViewModel *>() : nullptr;
    }
    bool conversationShows()
    {
        ConversationViewModel *vm = conversation();
        return vm && vm->chatId() == chat && vm->holder() && vm->holder()->state().currentChatId == chat
            && !vm->holder()->state().isLoading && vm->messages()->count() > 0;
    }
    // The chat chip of the desktop bar.
    QQuickItem *chip(const QString &routeName)
    {
        QString label;
        for (const AppNavDestination &d : NavRules::destinations(RootLayout::Desktop))
            if (d.routeName == routeName)
                label = qtTrId(d.labelKey.toUtf8().constData());
        return e2e::findVisible(m_client.view()->rootObject(), [&](QQuickItem *item) {
            return item->property("tourKey").isValid() && item->property("label").toString() == label;
        });
    }
    QString messagesBadge()
    {
        QQuickItem *messages = chip(QStringLiteral("chatView"));
        return messages ? messages->property("badgeText").toString() : QStringLiteral("no chip");
    }
    bool clickChip(const QString &routeName)
    {
        QQuickItem *item = chip(routeName);
        return item && e2e::clickItem(item);
    }
    // The chat's tile on the sidebar: its unread count as the row shows it.
    int tileUnread()
    {
        QQuickItem *sidebar = shown(QStringLiteral("chatSidebar"));
        auto *rows
            = sidebar ? qobject_cast<ChatListRowsModel *>(sidebar->property("model").value<QObject *>()) : nullptr;
        if (!rows)
            return -1;
        for (const ChatListRow &row : rows->rows())
            if (row.kind == ChatListRow::Tile && row.chatId == chat)
                return row.unreadCount;
        return -1;
    }
    // The chat's tile shown: its mission group opened by a tap that reaches it.
    void showTile()
    {
        const QString tile = QStringLiteral("chatTile_") + chat;
        const QString group = QStringLiteral("chatRow_mission_Assemble a wardrobe");
        QTRY_VERIFY_WITH_TIMEOUT(!chats().state().isListRefreshing && (shown(group) || shown(tile)), 15000);
        for (int tap = 0; tap < 5 && !shown(tile); ++tap) {
            QVERIFY(m_client.click(group));
            QTest::qWaitFor([&] { return shown(tile) != nullptr; }, 2000);
        }
        QVERIFY(shown(tile));
    }
    bool yacineWrites()
    {
        return m_yacine->send(chat,
                              WebsocketSendTextMessage{chat,
                                                       QStringLiteral("Still free on Friday? %1").arg(++m_written),
                                                       QStringLiteral("2"), std::nullopt});
    }
    // The unread total of the other chats, as the bars show it with `more` added.
    QString badgeWith(int more) const { return ChatProvider::badgeText(m_others + more); }
    int m_others = 0;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("chat-unread-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        OnboardingNotifier &tours = OnboardingNotifier::onboardingProvider();
        QCoro::waitFor(tours.completeTourChat());
        QCoro::waitFor(tours.completeButtonAcceptChat());
        QCoro::waitFor(tours.completeButtonDropChat());
        QTRY_VERIFY_WITH_TIMEOUT(!chats().state().chats.isEmpty() && !chats().state().isListRefreshing, 15000);

        // Yacine, signed in elsewhere, on the chat's socket.
        const QString token = m_client.backend().issueToken(QStringLiteral("yacine"));
        ChatSessionAccess access;
        access.accessToken = [token] { return token; };
        const QString base = m_client.backend().wsBaseUrl() + QStringLiteral("/chat/ws/chats/");
        m_yacine = std::make_unique<ChatSocketService>(access, [base] { return base; });
        ChatRegistration quiet;
        QCoro::waitFor(m_yacine->connect(chat, std::move(quiet)));
        const auto authenticated = [this] {
            const auto sockets = m_client.backend().chatSockets(chat);
            return sockets.size() == 2 && std::all_of(sockets.cbegin(), sockets.cend(), [](QWebSocket *s) {
                       return !s->property("chatUserId").toString().isEmpty();
                   });
        };
        QTRY_VERIFY_WITH_TIMEOUT(authenticated(), 15000);
    }

    // Amina opens the chat, goes to the map; yacine writes. The bar counts it, the row counts it
    // when Messages opens, and the back end keeps counting it until she opens the chat again.
    void aReplyAfterLeavingTheChatIsUnreadOnEveryPage()
    {
        QVERIFY(clickChip(QStringLiteral("chatView")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPlaceholder")), 15000);
        showTile();
        QVERIFY(m_client.click(QStringLiteral("chatTile_") + chat));
        QTRY_VERIFY_WITH_TIMEOUT(conversationShows(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(serverUnread() == 0 && !chats().state().unreadCounts.contains(chat), 15000);
        m_others = chats().totalUnreadCount();
        QCOMPARE(messagesBadge(), badgeWith(0));

        // As the bar's map chip goes.
        QVERIFY(DefaultRouter::routerProvider().goNamed(QStringLiteral("home")));
        QTRY_COMPARE_WITH_TIMEOUT(DefaultRouter::routerProvider().state()->location(), QStringLiteral("/home"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.anyItem(QStringLiteral("chatPage")), 15000);
        QVERIFY(yacineWrites());
        QTRY_COMPARE_WITH_TIMEOUT(chats().state().unreadCounts.value(chat), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(messagesBadge(), badgeWith(1), 15000);
        QVERIFY(e2e::drawFrames(*m_client.view(), 4));
        QCOMPARE(serverUnread(), 1);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("unread-left-map-1280-en"));

        // Messages: the conversation left behind is not shown again, nor taken as read.
        QVERIFY(clickChip(QStringLiteral("chatView")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPlaceholder")), 15000);
        showTile();
        QTRY_COMPARE_WITH_TIMEOUT(tileUnread(), 1, 15000);
        QVERIFY(e2e::drawFrames(*m_client.view(), 4));
        QVERIFY(!m_client.anyItem(QStringLiteral("conversationView")));
        QCOMPARE(serverUnread(), 1);
        QCOMPARE(readsSinceLastWritten(), 0);
        QCOMPARE(messagesBadge(), badgeWith(1));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("unread-messages-1280-en"));

        // Opened again: read.
        QVERIFY(m_client.click(QStringLiteral("chatTile_") + chat));
        QTRY_VERIFY_WITH_TIMEOUT(conversationShows(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(serverUnread() == 0 && tileUnread() == 0, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(messagesBadge(), badgeWith(0), 15000);
    }

    // A page over the conversation: what yacine writes meanwhile counts, and is read once the
    // conversation is in front again.
    void aCoveredConversationReadsOnceShownAgain()
    {
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=") + chat);
        QTRY_VERIFY_WITH_TIMEOUT(conversationShows() && conversation()->shown(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(serverUnread() == 0 && !chats().state().unreadCounts.contains(chat), 15000);
        m_others = chats().totalUnreadCount();
        ConversationViewModel *vm = conversation();
        const int rows = vm->messages()->count();

        DefaultRouter::routerProvider().push(QStringLiteral("/home"));
        QTRY_VERIFY_WITH_TIMEOUT(!vm->shown(), 15000);
        QVERIFY(yacineWrites());
        QTRY_COMPARE_WITH_TIMEOUT(vm->messages()->count(), rows + 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(messagesBadge(), badgeWith(1), 15000);
        QVERIFY(e2e::drawFrames(*m_client.view(), 4));
        QCOMPARE(serverUnread(), 1);
        QCOMPARE(readsSinceLastWritten(), 0);

        QVERIFY(DefaultRouter::routerProvider().pop());
        QTRY_VERIFY_WITH_TIMEOUT(vm->shown(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(serverUnread() == 0 && !chats().state().unreadCounts.contains(chat), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(messagesBadge(), badgeWith(0), 15000);
    }

    // On a phone, in Arabic: the conversation left for the map by its back arrow and the bottom
    // bar; yacine's message counts on the bar and on the list, and is read once the chat is open.
    void onAPhoneInArabic()
    {
        m_client.switchLanguage(QStringLiteral("ar_SA"));
        m_client.view()->resize(400, 800);
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=") + chat);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneConversation")) && conversationShows(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(serverUnread() == 0 && !chats().state().unreadCounts.contains(chat), 15000);
        m_others = chats().totalUnreadCount();
        QVERIFY(m_client.click(QStringLiteral("chatBackButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneList")), 15000);
        QVERIFY(m_client.click(QStringLiteral("bottomNav_home")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.anyItem(QStringLiteral("chatPage")), 15000);

        QVERIFY(yacineWrites());
        const auto badge = [this] {
            QQuickItem *item = shown(QStringLiteral("bottomNav_chatView"));
            return item ? item->property("badgeText").toString() : QStringLiteral("no item");
        };
        QTRY_COMPARE_WITH_TIMEOUT(chats().state().unreadCounts.value(chat), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(badge(), badgeWith(1), 15000);
        QVERIFY(e2e::drawFrames(*m_client.view(), 4));
        QCOMPARE(serverUnread(), 1);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("unread-left-map-400-ar"));

        QVERIFY(m_client.click(QStringLiteral("bottomNav_chatView")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneList")) && !chats().state().isListRefreshing, 15000);
        QVERIFY(e2e::drawFrames(*m_client.view(), 4));
        QVERIFY(!m_client.anyItem(QStringLiteral("conversationView")));
        QCOMPARE(chats().state().unreadCounts.value(chat), 1);
        QCOMPARE(serverUnread(), 1);
        QCOMPARE(readsSinceLastWritten(), 0);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("unread-messages-400-ar"));

        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=") + chat);
        QTRY_VERIFY_WITH_TIMEOUT(conversationShows(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(serverUnread() == 0 && !chats().state().unreadCounts.contains(chat), 15000);
        m_client.view()->resize(1280, 800);
        m_client.switchLanguage(QStringLiteral("en_US"));
    }

    void cleanupTestCase()
    {
        m_yacine.reset();
        m_client.stop();
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    ChatUnreadE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chat_unread_e2e_test.moc"
