// SPDX-License-Identifier: MIT
// The chat pages in the whole client, started as the entry starts it against the loopback test
// back end, signed in as amina: a link to a chat opens it beside the list, its pictures load
// through the authenticated picture provider, a pointer can answer a bubble, a selection names
// the chat in the location, the phone switches between its list and one conversation without
// changing the route (also when the read receipt fails), and its back arrow shows the list again.
#include "api_routes.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/conversation/conversation_view_model.h"
#include "apps/client/chat/presentation/chat_page_model.h"
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "client_harness.h"
#include "core/scope/user_scope.h"
#include "core/services/chat/chat_socket_service.h"
#include "services/locator/locator.h"

#include <QApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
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
    static ChatProvider &chats() { return *ScopeHolder::current<ChatProvider>(); }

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
    // The pictures of the open conversation that have loaded.
    int readyPictures()
    {
        int ready = 0;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("messagePicture") && item->isVisible()
                && item->property("status").toInt() == 1 /* Image.Ready */)
                ++ready;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(m_client.view()->rootObject());
        return ready;
    }
    ConversationViewModel *conversation()
    {
        QQuickItem *view = shown(QStringLiteral("conversationView"));
        return view ? view->property("viewModel").value<ConversationViewModel *>() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("chat-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        // The newest message of c-1 is yacine's picture.
        auto &messages = m_client.backend().data()["messages"];
        auto picture = messages.back();
        picture["id"] = "msg-e2e-picture";
        picture["chat_id"] = "c-1";
        picture["sentBy"] = "2";
        picture["message_type"] = "image";
        picture["message"] = "";
        picture["file_id"] = "f-e2e-picture";
        picture["reply_message"] = nullptr;
        picture["reaction"] = nullptr;
        picture["createdAt"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
        messages.push_back(picture);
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

    void picturesLoadThroughTheAuthenticatedProvider()
    {
        // The seeded picture, fetched with the session's bearer (the settings name the back end
        // without a final slash).
        QTRY_VERIFY_WITH_TIMEOUT(readyPictures() >= 1, 15000);
        QVERIFY(!m_client.backend()
                     .requestsTo(QStringLiteral("/chat/c-1/message/msg-e2e-picture/file/f-e2e-picture"))
                     .isEmpty());

        // A picture sent now: from disk while it goes, then the stored one.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sent.png"));
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));
        ConversationViewModel *vm = conversation();
        QVERIFY(vm);
        const int before = readyPictures();
        QVERIFY(vm->sendImage(QUrl::fromLocalFile(path).toString()));
        const auto lastKind = [vm] {
            const ConversationMessageModel *m = vm->messages();
            return m->data(m->index(m->count() - 1), ConversationMessageModel::KindRole).toString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(lastKind(), QStringLiteral("image"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(readyPictures() > before, 15000);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat-pictures-1280"));
    }

    void aPointerRepliesToABubble()
    {
        ConversationViewModel *vm = conversation();
        QVERIFY(vm);
        QQuickItem *list = shown(QStringLiteral("messageList"));
        QVERIFY(list);
        // yacine's last words, brought into view.
        list->setProperty("followEnd", false);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, vm->messages()->rowOf("msg-12")),
                                  Q_ARG(int, 1 /* ListView.Center */));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("bubble_msg-12")), 10000);
        // A right click on the bubble offers the reactions and "Reply" beside them.
        QTest::mouseClick(static_cast<QWindow *>(m_client.view()), Qt::RightButton, {},
                          e2e::centreOf(shown(QStringLiteral("bubble_msg-12"))));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("replyAction")), 5000);
        QVERIFY(m_client.click(QStringLiteral("replyAction")));
        QTRY_COMPARE_WITH_TIMEOUT(vm->replyId(), QStringLiteral("msg-12"), 5000);
        QVERIFY(shown(QStringLiteral("replyBar")));

        // Scrolled away from the end, the list comes back to what one sends.
        list->setProperty("followEnd", false);
        list->setProperty("contentY", list->property("originY"));
        QTRY_VERIFY_WITH_TIMEOUT(!list->property("atYEnd").toBool(), 5000);
        QVERIFY(m_client.click(QStringLiteral("messageInput")));
        for (const QChar c : QStringLiteral("Yes, at ten"))
            QTest::keyClick(static_cast<QWindow *>(m_client.view()), c.toLatin1());
        QVERIFY(m_client.click(QStringLiteral("sendButton")));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_client.backend().chatFramesReceived().size() > 0
                && m_client.backend().chatFramesReceived().last().second.contains(R"("reply_to_id":"msg-12")"),
            10000);
        const auto lastText = [vm] {
            const ConversationMessageModel *m = vm->messages();
            return m->data(m->index(m->count() - 1), ConversationMessageModel::TextRole).toString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(lastText(), QStringLiteral("Yes, at ten"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool(), 10000);
        QVERIFY(!shown(QStringLiteral("replyBar")));
    }

    void anUndeliveredMessageGoesAgainWhenTheChatIsBack()
    {
        ConversationViewModel *vm = conversation();
        QVERIFY(vm);
        const QPointer<ChatSocketService> sockets = ScopeHolder::current<ChatSocketService>();
        m_client.backend().dropChatSockets(QStringLiteral("c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(!sockets->hasSocket(QStringLiteral("c-1")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("offlineLine")), 5000);
        QVERIFY(vm->send(QStringLiteral("Lost words")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("undeliveredMark")), 5000);
        const auto undelivered = [vm] {
            QStringList out;
            const ConversationMessageModel *m = vm->messages();
            for (int row = 0; row < m->count(); ++row)
                if (m->data(m->index(row), ConversationMessageModel::StatusRole).toString()
                    == QLatin1String("undelivered"))
                    out << m->data(m->index(row), ConversationMessageModel::TextRole).toString();
            return out;
        };
        // Reachable again: it goes by itself, once, and the offline line goes.
        QTRY_VERIFY_WITH_TIMEOUT(undelivered().isEmpty() && !shown(QStringLiteral("offlineLine")), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(std::count_if(m_client.backend().chatFramesReceived().cbegin(),
                                                m_client.backend().chatFramesReceived().cend(),
                                                [](const auto &f) { return f.second.contains("Lost words"); }),
                                  1, 10000);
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

        // A tap opens the conversation over the list, also when its read receipt fails.
        m_client.backend().failNext("POST", QStringLiteral("^/chat/c-1/read-receipt"),
                                    testbackend::Response::error(500, QStringLiteral("Internal Server Error"),
                                                                 QStringLiteral("Receipts are down")));
        const QString group = QStringLiteral("chatRow_mission_Assemble a wardrobe");
        QTRY_VERIFY_WITH_TIMEOUT(shown(group), 10000);
        QVERIFY(m_client.click(group));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatTile_c-1")), 10000);
        QVERIFY(m_client.click(QStringLiteral("chatTile_c-1")));
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/chatView?chatId=c-1"), 10000);
        const auto receipts = m_client.backend().requestsTo(QStringLiteral("/chat/c-1/read-receipt"));
        QVERIFY(!receipts.isEmpty());
        QCOMPARE(receipts.last().status, 500);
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
