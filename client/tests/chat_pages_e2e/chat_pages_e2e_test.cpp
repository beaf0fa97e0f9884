// SPDX-License-Identifier: MIT
// The chat pages in the whole client, started as the entry starts it against the loopback test
// back end, signed in as amina: a link to a chat opens it beside the list, its pictures load
// through the authenticated picture provider, a pointer can answer a bubble, a selection names
// the chat in the location, the phone switches between its list and one conversation without
// changing the route (also when the read receipt fails), and its back arrow shows the list again.
// Real clicks on the chat column's tiles open their chats once a tour card has taken its tap; one
// draft per chat is shared with the side chat beside a mission; a renamed user shows the new name;
// the recorder's red line follows the microphones; Arabic bubble times use the list's digits; a
// recording that did not go shows undelivered and goes again on a tap. The drop tour points at the
// poster's drop button, never at the worker's give-up button.
#include "api_routes.h"
#include "app/onboarding/onboarding_notifier.h"
#include "app/onboarding/onboarding_tours.h"
#include "app/scope_root.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/conversation/conversation_view_model.h"
#include "apps/client/chat/presentation/chat_action_buttons_model.h"
#include "apps/client/chat/presentation/chat_page_model.h"
#include "apps/client/media/voice_audio_devices.h"
#include "apps/client/media/voice_recorder.h"
#include "client_harness.h"
#include "core/links/tour_keys.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "core/services/chat/chat_socket_service.h"
#include "services/locator/locator.h"
#include "tour_controller.h"
#include "tour_target_registry.h"
#include "wav_file.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoro/QCoroTask>
#include <QFont>
#include <QImage>
#include <QMediaDevices>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cmath>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class ChatPagesE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static ChatProvider &chats() { return *ScopeRoot::current<ChatProvider>(); }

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
    // The live row of the chat column whose role `role` is `value`: the list keeps rows it
    // recycles parked where they were, still named, so a row is looked up through the list.
    QQuickItem *liveRow(const char *role, const QString &value)
    {
        QQuickItem *list = shown(QStringLiteral("chatSidebarList"));
        auto *model = list ? list->property("model").value<QAbstractItemModel *>() : nullptr;
        if (!model)
            return nullptr;
        const int key = model->roleNames().key(role, -1);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(key).toString() != value)
                continue;
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            return item;
        }
        return nullptr;
    }
    QQuickItem *tile(const QString &chatId)
    {
        QQuickItem *row = liveRow("chatId", chatId);
        return row ? e2e::findVisible(row, QStringLiteral("chatTile_") + chatId) : nullptr;
    }
    // The text the tile of a chat shows first: the other user's name.
    QString tileName(const QString &chatId)
    {
        QQuickItem *shownTile = tile(chatId);
        QQuickItem *name = shownTile
            ? e2e::findVisible(
                shownTile,
                [](QQuickItem *item) { return item->inherits("QQuickText") && item->objectName().isEmpty(); })
            : nullptr;
        return name ? name->property("text").toString() : QString();
    }
    // Brings a message of the open conversation into view, for a look at it; an older one is
    // loaded first, as a scroll to the top loads it.
    void showMessage(const QString &id)
    {
        ConversationViewModel *vm = conversation();
        QQuickItem *list = shown(QStringLiteral("messageList"));
        if (!vm || !list)
            return;
        list->setProperty("followEnd", false);
        const auto loaded = [vm, list, &id] {
            if (vm->messages()->rowOf(id) >= 0)
                return true;
            list->setProperty("contentY", list->property("originY"));
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 10000);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, vm->messages()->rowOf(id)),
                                  Q_ARG(int, 1 /* ListView.Center */));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("bubble_") + id), 10000);
    }
    // A named part of the live row of the open conversation: the list keeps rows it recycles
    // parked, still named.
    QQuickItem *rowPart(int row, const QString &name)
    {
        QQuickItem *list = shown(QStringLiteral("messageList"));
        QQuickItem *item = nullptr;
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item ? e2e::findVisible(item, name) : nullptr;
    }
    QQuickItem *sideChat()
    {
        return e2e::findVisible(shown(QStringLiteral("myMissionsChatColumn")),
                                QStringLiteral("chatFromMissionConversation"));
    }
    // Every test runs alone too: one that needs a chat open opens it here, at the width it needs
    // (in the full order the tests before have left it so, and nothing changes). The page is
    // made at the width shown before, then resized, as the tests before do.
    void openChat(const QString &chatId, int width = 1280)
    {
        const QString location = QStringLiteral("/chatView?chatId=") + chatId;
        if (router()->location() != location)
            DefaultRouter::routerProvider().go(location);
        if (m_client.view()->width() != width) {
            QTRY_VERIFY_WITH_TIMEOUT(conversation() && conversation()->chatId() == chatId, 15000);
            m_client.view()->resize(width, 800);
        }
        QTRY_VERIFY_WITH_TIMEOUT(conversation() && conversation()->chatId() == chatId
                                     && shown(QStringLiteral("messageList")) && conversation()->messages()->count() > 0,
                                 15000);
    }
    // A tour card over the chat takes the next tap outside it by design (the tour kit's tests
    // show that); whether one starts depends on when its target is laid out, so the chat tours
    // are seen before a test taps the chat.
    static void seeTheChatTours()
    {
        OnboardingNotifier &tours = OnboardingNotifier::onboardingProvider();
        QCoro::waitFor(tours.completeTourChat());
        QCoro::waitFor(tours.completeButtonAcceptChat());
        QCoro::waitFor(tours.completeButtonDropChat());
        QTRY_VERIFY_WITH_TIMEOUT(!tours.activeTour(), 5000);
    }

    void signInAs(const QString &login, const QString &userId)
    {
        QVERIFY2(m_client.signIn(login), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::scope() && ScopeRoot::scope()->userId() == userId, 10000);
    }
    // The card above c-1 once it offers `card`.
    QQuickItem *actionButtonOffering(int card)
    {
        QQuickItem *button = shown(QStringLiteral("chatActionButton"));
        QQuickItem *box = button ? button->parentItem() : nullptr;
        while (box && !box->property("model").value<ChatActionButtonsModel *>())
            box = box->parentItem();
        const auto *model = box ? box->property("model").value<ChatActionButtonsModel *>() : nullptr;
        return model && model->card() == card ? button : nullptr;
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
        openChat(QStringLiteral("c-1"));
        if (QTest::currentTestFailed())
            return;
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
        // The taps below reach the bubble, the field and the send button.
        seeTheChatTours();
        openChat(QStringLiteral("c-1"));
        if (QTest::currentTestFailed())
            return;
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
        // The reactions, in the colour emoji font.
        showMessage(QStringLiteral("msg-c1-2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("reactionEmoji")), 5000);
        QCOMPARE(shown(QStringLiteral("reactionEmoji"))->property("font").value<QFont>().family(),
                 shown(QStringLiteral("conversationView"))->property("emojiFamily").toString());
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("reactions-1280-en"));
        list->setProperty("followEnd", true);
        QMetaObject::invokeMethod(list, "toEnd");
        QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool(), 10000);
    }

    void anUndeliveredMessageGoesAgainWhenTheChatIsBack()
    {
        openChat(QStringLiteral("c-1"));
        if (QTest::currentTestFailed())
            return;
        ConversationViewModel *vm = conversation();
        QVERIFY(vm);
        const QPointer<ChatSocketService> sockets = ScopeRoot::current<ChatSocketService>();
        // The chat's socket is open at both ends before the back end drops it: a socket still in
        // its handshake is not yet the back end's to drop.
        QTRY_VERIFY_WITH_TIMEOUT(sockets->isOpen(QStringLiteral("c-1"))
                                     && !m_client.backend().chatSockets(QStringLiteral("c-1")).isEmpty(),
                                 10000);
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
        openChat(QStringLiteral("c-1"));
        if (QTest::currentTestFailed())
            return;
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

    // With the chat tours seen, every real click on a tile of the desktop column opens its chat:
    // the first one after its mission group was opened, and the one back to the chat shown before.
    void everyClickOnAChatTileOpensIt()
    {
        QWindow *window = m_client.view();
        OnboardingNotifier &tours = OnboardingNotifier::onboardingProvider();
        const QString group = QStringLiteral("mission_Assemble a wardrobe");
        // Every tap reaches the list.
        seeTheChatTours();
        if (QTest::currentTestFailed())
            return;

        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-2"));
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("chatHeaderName")), QStringLiteral("Demo"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(liveRow("rowKey", group), 10000);
        if (!tile(QStringLiteral("c-1")))
            QVERIFY(e2e::clickItem(liveRow("rowKey", group)));
        QTRY_VERIFY_WITH_TIMEOUT(tile(QStringLiteral("c-1")), 5000);
        if (!tile(QStringLiteral("c-2")))
            QVERIFY(e2e::clickItem(liveRow("rowKey", QStringLiteral("section:archive"))));
        QTRY_VERIFY_WITH_TIMEOUT(tile(QStringLiteral("c-2")), 5000);
        const QHash<QString, QString> names{{QStringLiteral("c-1"), QStringLiteral("Yacine H.")},
                                            {QStringLiteral("c-2"), QStringLiteral("Demo")}};
        const auto clickTile = [&](const QString &chatId) {
            QTRY_VERIFY_WITH_TIMEOUT(tile(chatId) && e2e::bringIntoView(tile(chatId)), 5000);
            QTest::mouseClick(window, Qt::LeftButton, {}, e2e::centreOf(tile(chatId)));
            QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/chatView?chatId=") + chatId, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(chats().state().currentChatId, chatId, 5000);
            // The conversation shown is that chat's.
            QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("chatHeaderName")), names.value(chatId), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(conversation() && conversation()->chatId() == chatId, 5000);
            QVERIFY(!tours.activeTour());
        };
        const auto clickGroup = [&] {
            QQuickItem *header = liveRow("rowKey", group);
            QVERIFY(header && e2e::clickItem(header));
        };
        for (int round = 0; round < 3; ++round) {
            // The group closed, then opened again: the first click on its chat.
            if (tile(QStringLiteral("c-1"))) {
                clickGroup();
                QTRY_VERIFY_WITH_TIMEOUT(!tile(QStringLiteral("c-1")), 5000);
                // The row kept for reuse names no tile: a lookup by name finds none.
                QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("chatTile_c-1")), 5000);
            }
            clickGroup();
            // Then back and forth, each time to the chat shown before.
            for (const char *chatId : {"c-1", "c-2", "c-1", "c-2"}) {
                clickTile(QString::fromLatin1(chatId));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    void thePhoneSwitchesWithoutChangingTheRoute()
    {
        // Left by the test before: the second chat open on a desktop, the chat tours seen, and
        // the mission's group open in the column.
        seeTheChatTours();
        openChat(QStringLiteral("c-2"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(liveRow("rowKey", QStringLiteral("mission_Assemble a wardrobe")), 10000);
        if (!tile(QStringLiteral("c-1")))
            QVERIFY(e2e::clickItem(liveRow("rowKey", QStringLiteral("mission_Assemble a wardrobe"))));
        QTRY_VERIFY_WITH_TIMEOUT(tile(QStringLiteral("c-1")), 5000);

        m_client.view()->resize(400, 800);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneConversation")), 10000);
        QCOMPARE(router()->location(), QStringLiteral("/chatView?chatId=c-2"));

        // Back: the list, in place of the conversation; the selection is cleared.
        pageModel()->back();
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/chatView"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneList")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(chats().state().currentChatId.isEmpty(), 10000);
        // Nothing left beneath to go back to.
        QCOMPARE(DefaultRouter::routerProvider().pages()->rowCount(), 1);

        // A tap opens the conversation over the list, also when its read receipt fails.
        m_client.backend().failNext("POST", QStringLiteral("^/chat/c-1/read-receipt"),
                                    testbackend::Response::error(500, QStringLiteral("Internal Server Error"),
                                                                 QStringLiteral("Receipts are down")));
        const QString group = QStringLiteral("chatRow_mission_Assemble a wardrobe");
        QTRY_VERIFY_WITH_TIMEOUT(shown(group), 10000);
        // The page keeps its open groups across its layouts: the column left this one open.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatTile_c-1")), 10000);
        QVERIFY(m_client.click(QStringLiteral("chatTile_c-1")));
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/chatView?chatId=c-1"), 10000);
        const auto receipts = m_client.backend().requestsTo(QStringLiteral("/chat/c-1/read-receipt"));
        QVERIFY(!receipts.isEmpty());
        QCOMPARE(receipts.last().status, 500);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneConversation")), 10000);
        QVERIFY(DefaultRouter::routerProvider().pages()->rowCount() > 1);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatBackButton")), 10000);
    }

    void anEmptyChatIdIsNone()
    {
        // Still a phone: the list; wider: the placeholder once the selection is cleared.
        openChat(QStringLiteral("c-1"), 400);
        if (QTest::currentTestFailed())
            return;
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId="));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPhoneList")), 10000);
        m_client.view()->resize(1280, 800);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatPlaceholder")), 10000);
        QVERIFY(chats().state().currentChatId.isEmpty());
        QVERIFY(shown(QStringLiteral("chatSidebar")));
    }

    // The side chat beside a mission and the Messages page share one draft per chat; the side
    // chat's hint shows whole in its narrow bar.
    void oneDraftPerChatInBothPlaces()
    {
        // The taps below reach the fields.
        seeTheChatTours();
        if (QTest::currentTestFailed())
            return;
        const QString beside = QStringLiteral("/myMissions/missionLinks/m-2/chat/c-1");
        const auto input = [this](QQuickItem *in) { return e2e::findVisible(in, QStringLiteral("messageInput")); };
        DefaultRouter::routerProvider().go(beside);
        QTRY_VERIFY_WITH_TIMEOUT(sideChat() && input(sideChat()), 10000);
        for (const int width : {1000, 1280}) {
            m_client.view()->resize(width, 800);
            QTRY_VERIFY_WITH_TIMEOUT(sideChat() && e2e::findVisible(sideChat(), QStringLiteral("messageHint")), 5000);
            QQuickItem *hint = e2e::findVisible(sideChat(), QStringLiteral("messageHint"));
            QTRY_VERIFY2_WITH_TIMEOUT(!hint->property("truncated").toBool(), qPrintable(QString::number(width)), 5000);
            e2e::shootIfAsked(*m_client.view(), QStringLiteral("side-chat-%1-en").arg(width));
        }

        QVERIFY(e2e::clickItem(input(sideChat())));
        for (const QChar c : QStringLiteral("See you at nine"))
            QTest::keyClick(static_cast<QWindow *>(m_client.view()), c.toLatin1());
        QTRY_COMPARE_WITH_TIMEOUT(input(sideChat())->property("text").toString(), QStringLiteral("See you at nine"),
                                  5000);

        // The same chat in Messages shows those words, and what is added there comes back.
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(conversation() && conversation()->chatId() == QLatin1String("c-1"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("messageInput")), QStringLiteral("See you at nine"), 5000);
        QVERIFY(m_client.click(QStringLiteral("messageInput")));
        QTest::keyClick(static_cast<QWindow *>(m_client.view()), Qt::Key_End);
        QTest::keyClick(static_cast<QWindow *>(m_client.view()), '?');
        DefaultRouter::routerProvider().go(beside);
        QTRY_VERIFY_WITH_TIMEOUT(sideChat() && input(sideChat()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(input(sideChat())->property("text").toString(), QStringLiteral("See you at nine?"),
                                  5000);

        // Sent, it is no draft any more.
        QVERIFY(e2e::clickItem(input(sideChat())));
        QTest::keyClick(static_cast<QWindow *>(m_client.view()), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(input(sideChat())->property("text").toString(), QString(), 5000);
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(conversation() && conversation()->chatId() == QLatin1String("c-1"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("messageHint")), 5000);
        QCOMPARE(shownText(QStringLiteral("messageInput")), QString());
    }

    // A user who renamed themself shows the new name once the list reloads or the chat opens again.
    void aRenamedUserShowsTheNewName()
    {
        // The group header below takes a tap.
        seeTheChatTours();
        if (QTest::currentTestFailed())
            return;
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("chatHeaderName")), QStringLiteral("Yacine H."), 10000);
        for (auto &user : m_client.backend().data()["users"])
            if (user["login"] == "yacine")
                user["public_name"] = "Yacine Haddad";
        // Away and back: the page loads the list again and opens the chat again.
        DefaultRouter::routerProvider().go(QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("chatPage")), 10000);
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("chatHeaderName")), QStringLiteral("Yacine Haddad"), 10000);
        const QString group = QStringLiteral("mission_Assemble a wardrobe");
        QTRY_VERIFY_WITH_TIMEOUT(liveRow("rowKey", group), 10000);
        if (!tile(QStringLiteral("c-1")))
            QVERIFY(e2e::clickItem(liveRow("rowKey", group)));
        QTRY_COMPARE_WITH_TIMEOUT(tileName(QStringLiteral("c-1")), QStringLiteral("Yacine Haddad"), 10000);
        for (auto &user : m_client.backend().data()["users"])
            if (user["login"] == "yacine")
                user["public_name"] = "Yacine H.";
    }

    // The red line under the send bar says what holds now: a microphone that appears takes it away.
    void theMicrophoneMessageFollowsTheDevices()
    {
        // The tap below reaches the microphone.
        seeTheChatTours();
        if (QTest::currentTestFailed())
            return;
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(conversation() && conversation()->chatId() == QLatin1String("c-1"), 10000);
        QList<QAudioDevice> microphones;
        VoiceAudioDevices::setInputsSource([&microphones] { return microphones; });
        const auto restore = qScopeGuard([] { VoiceAudioDevices::setInputsSource({}); });
        VoiceRecorder *recorder = shown(QStringLiteral("conversationView"))->findChild<VoiceRecorder *>();
        QVERIFY(recorder);
        const auto devicesChanged = [recorder] {
            QMediaDevices *devices = recorder->findChild<QMediaDevices *>();
            QVERIFY(devices);
            emit devices->audioInputsChanged();
        };
        devicesChanged();
        QTRY_VERIFY_WITH_TIMEOUT(!recorder->available(), 5000);
        QVERIFY(!shown(QStringLiteral("voiceError")));
        QVERIFY(m_client.click(QStringLiteral("voiceRecordButton")));
        QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("voiceError")), qtTrId("voice_No_Microphone"), 5000);

        microphones << QAudioDevice();
        devicesChanged();
        if (recorder->available()) {
            QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("voiceError")), 5000);
        } else {
            // No encoder on this machine: the line names that reason now, not the microphone.
            QTRY_COMPARE_WITH_TIMEOUT(shownText(QStringLiteral("voiceError")), recorder->message(), 5000);
            QVERIFY(recorder->message() != qtTrId("voice_No_Microphone"));
        }
    }

    // In Arabic the bubbles write their times with the digits the chat list uses.
    void arabicTimesUseTheListDigits()
    {
        m_client.switchLanguage(QStringLiteral("ar_SA"));
        const auto restore = qScopeGuard([this] { m_client.switchLanguage(QStringLiteral("en_US")); });
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("messageTime")), 15000);
        const QString time = shownText(QStringLiteral("messageTime"));
        QVERIFY2(std::any_of(time.cbegin(), time.cend(),
                             [](QChar c) { return c.unicode() >= 0x0660 && c.unicode() <= 0x0669; }),
                 qPrintable(time));
        QVERIFY2(std::none_of(time.cbegin(), time.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; }),
                 qPrintable(time));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat-1280-ar"));
        showMessage(QStringLiteral("msg-c1-2"));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("reactions-1280-ar"));
        // The side chat's hint, in Arabic too.
        DefaultRouter::routerProvider().go(QStringLiteral("/myMissions/missionLinks/m-2/chat/c-1"));
        for (const int width : {1000, 1280}) {
            m_client.view()->resize(width, 800);
            QTRY_VERIFY_WITH_TIMEOUT(sideChat() && e2e::findVisible(sideChat(), QStringLiteral("messageHint")), 10000);
            QTRY_VERIFY2_WITH_TIMEOUT(
                !e2e::findVisible(sideChat(), QStringLiteral("messageHint"))->property("truncated").toBool(),
                qPrintable(QString::number(width)), 5000);
            e2e::shootIfAsked(*m_client.view(), QStringLiteral("side-chat-%1-ar").arg(width));
        }
    }

    // A recording whose upload failed shows undelivered, playable from its file; a tap on its
    // mark offers to send it again, and the server's recording takes its place. In both
    // directions of writing.
    void anUndeliveredRecordingGoesAgainOnATap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recording.wav"));
        {
            QByteArray samples(16000 * 2, Qt::Uninitialized);
            for (int i = 0; i < 16000; ++i)
                qToLittleEndian(qint16(12000 * std::sin(i * 0.07) * std::sin(i * 0.0004)), samples.data() + 2 * i);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(wavFile(samples, 16000)) > 0);
        }
        const auto voiceFrames = [this] {
            return std::count_if(m_client.backend().chatFramesReceived().cbegin(),
                                 m_client.backend().chatFramesReceived().cend(),
                                 [](const auto &f) { return f.second.contains(R"("message_type":"voice")"); });
        };
        // A chat tour's card would take the tap on the mark.
        seeTheChatTours();
        if (QTest::currentTestFailed())
            return;
        // In English first, as the client runs here, then in Arabic.
        const auto restore = qScopeGuard([this] { m_client.switchLanguage(QStringLiteral("en_US")); });
        for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_SA")}) {
            m_client.switchLanguage(locale);
            const QString tag = locale.left(2);
            DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatDesktopView")) && !sideChat(), 15000);
            QTRY_VERIFY_WITH_TIMEOUT(conversation() && conversation()->chatId() == QLatin1String("c-1")
                                         && conversation()->messages()->count() > 0,
                                     15000);
            const auto framesBefore = voiceFrames();
            m_client.backend().failNext("POST", QStringLiteral("^/chat/c-1/file$"),
                                        testbackend::Response::error(500, QStringLiteral("Internal Server Error"),
                                                                     QStringLiteral("Uploads are down")));
            QVERIFY(conversation()->sendVoice(QUrl::fromLocalFile(path).toString(), 1000));
            // The view of the moment: the page may build its conversation view again meanwhile.
            const auto lastRow = [this](int role) {
                ConversationViewModel *vm = conversation();
                const ConversationMessageModel *m = vm ? vm->messages() : nullptr;
                return m && m->count() > 0 ? m->data(m->index(m->count() - 1), role) : QVariant();
            };
            const auto lastPart = [this](const QString &name) {
                ConversationViewModel *vm = conversation();
                return vm ? rowPart(vm->messages()->count() - 1, name) : nullptr;
            };
            QTRY_COMPARE_WITH_TIMEOUT(lastRow(ConversationMessageModel::StatusRole).toString(),
                                      QStringLiteral("undelivered"), 10000);
            QCOMPARE(lastRow(ConversationMessageModel::KindRole).toString(), QStringLiteral("voice"));
            QCOMPARE(lastRow(ConversationMessageModel::MediaUrlRole).toString(), QUrl::fromLocalFile(path).toString());
            QTRY_VERIFY_WITH_TIMEOUT(lastPart(QStringLiteral("undeliveredMark")), 10000);
            e2e::shootIfAsked(*m_client.view(), QStringLiteral("voice-undelivered-1280-") + tag);

            QVERIFY(e2e::clickItem(lastPart(QStringLiteral("undeliveredMark"))));
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("resendAction")), 5000);
            e2e::shootIfAsked(*m_client.view(), QStringLiteral("voice-resend-1280-") + tag);
            QVERIFY(m_client.click(QStringLiteral("resendAction")));
            QTRY_VERIFY_WITH_TIMEOUT(lastRow(ConversationMessageModel::KindRole).toString() == QLatin1String("voice")
                                         && !lastRow(ConversationMessageModel::IsPendingRole).toBool(),
                                     10000);
            QVERIFY(lastRow(ConversationMessageModel::MediaUrlRole).toString().startsWith(m_client.baseUrl()));
            QVERIFY(!lastPart(QStringLiteral("undeliveredMark")));
            QCOMPARE(voiceFrames() - framesBefore, 1);
            e2e::shootIfAsked(*m_client.view(), QStringLiteral("voice-delivered-1280-") + tag);
        }
    }

    // The drop tour explains dropping the worker: it points at the poster's drop button, never
    // at the worker's give-up button in the same chat.
    void theDropTourPointsAtThePostersButtonOnly()
    {
        using namespace OnboardingTours;
        const auto backToAmina = qScopeGuard([this] { signInAs(QStringLiteral("amina"), QStringLiteral("1")); });
        const auto dropTarget = [] { return visibleSteps(chatDropButtonsSteps(Frame::Desktop)); };
        // amina posted c-1's mission and accepted yacine.
        openChat(QStringLiteral("c-1"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(actionButtonOffering(ChatActionButtonsModel::DropWorker), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(TourTargetRegistry::instance()->item(TourKeys::chatDropButton),
                                  actionButtonOffering(ChatActionButtonsModel::DropWorker), 5000);
        QCOMPARE(dropTarget().size(), 1);

        // yacine, the recorded worker, in the same chat: his give-up button is no tour's target.
        DefaultRouter::routerProvider().go(QStringLiteral("/"));
        signInAs(QStringLiteral("yacine"), QStringLiteral("2"));
        DefaultRouter::routerProvider().go(QStringLiteral("/chatView?chatId=c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(actionButtonOffering(ChatActionButtonsModel::GiveUp), 15000);
        QVERIFY(e2e::drawFrames(*m_client.view()));
        QVERIFY(!TourTargetRegistry::instance()->item(TourKeys::chatDropButton));
        QVERIFY(dropTarget().isEmpty());
        QVERIFY(visibleSteps(chatAcceptButtonsSteps(Frame::Desktop)).isEmpty());
        DefaultRouter::routerProvider().go(QStringLiteral("/"));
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
