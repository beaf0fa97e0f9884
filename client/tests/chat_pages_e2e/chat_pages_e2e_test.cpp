// SPDX-License-Identifier: MIT
// The chat pages in the whole client, started as the entry starts it against the loopback test
// back end, signed in as amina: a link to a chat opens it beside the list, a selection names
// the chat in the location, the phone switches between its list and one conversation without
// changing the route, and its back arrow shows the list again.
#include "api_routes.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/presentation/chat_page_model.h"
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "client_harness.h"
#include "services/locator/locator.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class ChatPagesE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static ChatProvider &chats() { return Locator::instance().call<ChatProvider>(); }

    QQuickItem *shown(const QString &name) { return m_client.item(name); }
    ChatPageModel *pageModel()
    {
        QQuickItem *page = shown(QStringLiteral("chatPage"));
        return page ? page->property("model").value<ChatPageModel *>() : nullptr;
    }
    QString shownText(const QString &name)
    {
        QQuickItem *item = shown(name);
        return item ? item->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("chat-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
    }

    void aLinkOpensTheChatBesideTheList()
    {
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatDesktopView")), 10000);
        QVERIFY(shown(QStringLiteral("chatSidebar")));
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("chatHeaderName")), QStringLiteral("Yacine H."), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("chatHeaderMission")), QStringLiteral("Assemble a wardrobe"),
                                  15000);
        QVERIFY(!shown(QStringLiteral("chatPlaceholder")));
        // amina's worker on an in-progress mission: the drop card, and the conversation view.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatActionButton")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatConversationArea"))
                                     && !shown(QStringLiteral("chatConversationArea"))->childItems().isEmpty(),
                                 10000);
        QCOMPARE(chats().state().currentChatId, QStringLiteral("c-1"));
    }

    void aSelectionNamesTheChatInTheLocation()
    {
        ChatPageModel *page = pageModel();
        QVERIFY(page);
        page->selectChat(QStringLiteral("c-2"), int(ChatOrigin::requests));
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/chatView?chatId=c-2"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("chatHeaderName")), QStringLiteral("Demo"), 10000);
        // An archived chat: no card, and no mission behind the header.
        QVERIFY(!shown(QStringLiteral("chatActionButton")));
        QCOMPARE(chats().state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::archive));
        // The page stays across the new location; its selection is not loaded again.
        QCOMPARE(pageModel(), page);

        // A link to another chat while the page is shown selects that chat, with its section.
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(chats().state().currentChatId, QStringLiteral("c-1"), 10000);
        QCOMPARE(pageModel(), page);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("chatHeaderName")), QStringLiteral("Yacine H."), 10000);
        QCOMPARE(chats().state().currentChatOrigin, std::optional<ChatOrigin>(ChatOrigin::myMissions));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatActionButton")), 10000);
        page->selectChat(QStringLiteral("c-2"), int(ChatOrigin::archive));
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/chatView?chatId=c-2"), 10000);
    }

    void thePhoneSwitchesWithoutChangingTheRoute()
    {
        m_client.view()->resize(400, 800);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneConversation")), 10000);
        QCOMPARE(router()->location(), QStringLiteral("/chatView?chatId=c-2"));

        // Back: the list, in place of the conversation; the selection is cleared.
        pageModel()->back();
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/chatView"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneList")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(chats().state().currentChatId.isEmpty(), 10000);
        QVERIFY(!DefaultRouter::routerProvider().canPop());

        // A tap opens the conversation over the list.
        pageModel()->selectChat(QStringLiteral("c-1"), int(ChatOrigin::myMissions));
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/chatView?chatId=c-1"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneConversation")), 10000);
        QVERIFY(DefaultRouter::routerProvider().canPop());
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatBackButton")), 10000);
    }

    void anEmptyChatIdIsNone()
    {
        // Still a phone: the list; wider: the placeholder once the selection is cleared.
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId="));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneList")), 10000);
        m_client.view()->resize(1280, 800);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPlaceholder")), 10000);
        QVERIFY(chats().state().currentChatId.isEmpty());
        QVERIFY(shown(QStringLiteral("chatSidebar")));
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    ChatPagesE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chat_pages_e2e_test.moc"
