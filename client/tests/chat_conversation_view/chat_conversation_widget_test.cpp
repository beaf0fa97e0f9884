// SPDX-License-Identifier: MIT
// The conversation widgets offscreen through the client's real registrations: a seeded chat
// loads into the list with its send bar, and the phone widget drops voice recording; a longer
// chat pages back as the user drags to its top; the send bar refuses an overlong text, and the
// status line shows a dropped socket.
#include "conversation_fixture.h"

#include "components/auth_image_provider.h"
#include "core/config/app_assets.h"
#include "core/services/chat/chat_socket_service.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

using conversationtest::ConversationFixture;

class ChatConversationWidgetTest : public QObject {
    Q_OBJECT

    // QML warnings of the widgets fail the test.
    static QStringList &qmlWarnings()
    {
        static QStringList list;
        return list;
    }
    static void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String(".qml")))
            qmlWarnings() << message;
        qt_message_output(type, context, message);
    }

    // A conversation widget of `type` over chat c-1, shown 800 × 700 in a window of its own.
    struct ShownWidget {
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> widget;
        QQuickWindow window;
    };
    static bool showWidget(ShownWidget &shown, ConversationFixture &f, const QString &type)
    {
        shown.engine.addImportPath(QStringLiteral("qrc:/"));
        shown.engine.addImportPath(QStringLiteral(TASKLORA_QML_DIR));
        const std::shared_ptr<AuthService> auth = f.auth;
        AuthImageProvider::install(
            &shown.engine, f.backend->baseUrl(), [auth] { return auth->accessToken(); }, QString());
        QQmlComponent component(&shown.engine);
        component.setData(
            QStringLiteral("import QtQuick\nimport Tasklora.Chat\n%1 { chatId: \"c-1\" }\n").arg(type).toUtf8(),
            QUrl(QStringLiteral("qrc:/test/Widget.qml")));
        shown.widget.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!shown.widget) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        shown.widget->setParentItem(shown.window.contentItem());
        shown.window.resize(800, 700);
        shown.widget->setSize(QSizeF(800, 700));
        shown.window.show();
        return true;
    }

private slots:
    void initTestCase()
    {
        AppAssets::setFolder(qEnvironmentVariable("TASKLORA_SOURCE_DIR") + QStringLiteral("/client/assets"));
        qInstallMessageHandler(capture);
    }

    void widgetsShowTheSeededChat_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("voice");
        // clang-format off
        QTest::newRow("desktop") << "ChatMessagesWidget" << true;
        QTest::newRow("phone") << "ChatMessagesWidgetMobile" << false;
        // clang-format on
    }
    void widgetsShowTheSeededChat()
    {
        QFETCH(QString, type);
        QFETCH(bool, voice);
        ConversationFixture f;
        ShownWidget shown;
        QVERIFY(showWidget(shown, f, type));
        std::unique_ptr<QQuickItem> &widget = shown.widget;
        QQuickWindow &window = shown.window;

        auto *list = widget->findChild<QQuickItem *>(QStringLiteral("messageList"));
        QVERIFY(list);
        // The latest page, and older ones while the rows do not fill the view.
        QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() >= 10, 10000);
        QTRY_VERIFY(list->isVisible());
        QVERIFY(!widget->findChild<QQuickItem *>(QStringLiteral("emptyConversation"))->isVisible());
        auto *send = widget->findChild<QQuickItem *>(QStringLiteral("sendButton"));
        QVERIFY(send && send->isVisible());
        QObject *vm = widget->property("viewModel").value<QObject *>();
        QVERIFY(vm);
        QCOMPARE(widget->property("voiceRecording").toBool(), voice);
        QCOMPARE(widget->property("showOwnPhoto").toBool(), voice);
        // The newest message is in view and its incoming row was reported read.
        QTRY_VERIFY2_WITH_TIMEOUT(
            list->property("atYEnd").toBool(),
            qPrintable(QStringLiteral("contentY %1 height %2 contentHeight %3 originY %4 follow %5 count %6")
                           .arg(list->property("contentY").toReal())
                           .arg(list->height())
                           .arg(list->property("contentHeight").toReal())
                           .arg(list->property("originY").toReal())
                           .arg(list->property("followEnd").toBool())
                           .arg(list->property("count").toInt())),
            5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(f.backend->chatFramesReceived().cbegin(), f.backend->chatFramesReceived().cend(),
                        [](const auto &frame) { return frame.second.contains(R"("message_id":"msg-12")"); }),
            10000);

        // Swiping yacine's last message towards the reading end answers it; a right click opens
        // the reaction popup.
        QObject *model = vm->property("messages").value<QObject *>();
        int row = -1;
        QMetaObject::invokeMethod(model, "rowOf", Q_RETURN_ARG(int, row), Q_ARG(QString, "msg-12"));
        QQuickItem *rowItem = nullptr;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* Center */));
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row))
                    && rowItem);
        const QPoint start = rowItem->mapToScene(QPointF(64, rowItem->height() - 12)).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, start);
        for (int dx = 10; dx <= 120; dx += 10)
            QTest::mouseMove(&window, start + QPoint(dx, 0), 10);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, start + QPoint(120, 0), 10);
        QTRY_COMPARE(vm->property("replyId").toString(), QStringLiteral("msg-12"));
        QVERIFY(widget->findChild<QQuickItem *>(QStringLiteral("replyBar"))->isVisible());
        // The bubble slides back.
        auto *slide = rowItem->findChild<QQuickItem *>(QStringLiteral("swipeContent"));
        QVERIFY(slide);
        QTRY_COMPARE(slide->x(), 0.0);
        QMetaObject::invokeMethod(vm, "cancelReply");
        QTRY_VERIFY(!widget->findChild<QQuickItem *>(QStringLiteral("replyBar"))->isVisible());
        // The bars changed the list's height: wait until the row stands still.
        QPointF at;
        QTRY_VERIFY([&] {
            const QPointF now = rowItem->mapToScene(QPointF(64, rowItem->height() - 12));
            const bool still = now == at;
            at = now;
            QCoreApplication::processEvents();
            return still;
        }());
        QObject *popup = widget->findChild<QObject *>(QStringLiteral("reactionPopup"));
        QVERIFY(popup && !popup->property("visible").toBool());
        QTest::mouseClick(&window, Qt::RightButton, {}, at.toPoint());
        QTRY_VERIFY(popup->property("visible").toBool());
        // The row of msg-12 now: the page before may have come in above it meanwhile.
        QMetaObject::invokeMethod(model, "rowOf", Q_RETURN_ARG(int, row), Q_ARG(QString, "msg-12"));
        QCOMPARE(popup->property("row").toInt(), row);
        QMetaObject::invokeMethod(popup, "close");

        // Typing and sending through the view model adds the row.
        bool sent = false;
        QTRY_VERIFY(!vm->property("refreshing").toBool());
        const int rows = list->property("count").toInt();
        QVERIFY(QMetaObject::invokeMethod(vm, "send", Q_RETURN_ARG(bool, sent), Q_ARG(QString, "From the widget")));
        QVERIFY(sent);
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), rows + 1, 10000);
        widget.reset();
        QVERIFY2(qmlWarnings().isEmpty(), qPrintable(qmlWarnings().join(QLatin1Char('\n'))));
    }

    // Paging as the user scrolls a longer chat: held at the newest message the list asks for
    // nothing once its rows fill the view; dragged up to the top it asks for the page before.
    void draggingToTheTopLoadsThePageBefore()
    {
        ConversationFixture f;
        testbackend::Json history = testbackend::Json::array();
        const qint64 start = QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
        for (int i = 0; i < 60; ++i)
            history.push_back(testbackend::storedTextMessage("old-" + std::to_string(i), "c-1", i % 2 ? "1" : "2",
                                                             "Older message " + std::to_string(i),
                                                             start + qint64(i) * 60000));
        for (const testbackend::Json &m : f.backend->data()["messages"])
            history.push_back(m);
        f.backend->data()["messages"] = history;
        ShownWidget shown;
        QVERIFY(showWidget(shown, f, QStringLiteral("ChatMessagesWidget")));
        QQuickWindow &window = shown.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *list = shown.widget->findChild<QQuickItem *>(QStringLiteral("messageList"));
        QObject *vm = shown.widget->property("viewModel").value<QObject *>();
        QVERIFY(list && vm);
        const auto settled = [&] {
            return list->property("count").toInt() > 0 && !vm->property("loading").toBool()
                && !vm->property("refreshing").toBool() && list->property("contentHeight").toReal() > list->height();
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool(), 5000);
        // The latest page alone fills the view: no page before it was asked.
        const int held = list->property("count").toInt();
        QCOMPARE(held, 10);
        QMetaObject::invokeMethod(list, "checkEnds");
        QVERIFY(!vm->property("refreshing").toBool());

        // Drags down on the list, as a user reading back, until the page before has come.
        const QPoint top = list->mapToScene(QPointF(list->width() / 2, 60)).toPoint();
        for (int drag = 0; drag < 40 && list->property("count").toInt() == held; ++drag) {
            QTest::mousePress(&window, Qt::LeftButton, {}, top);
            for (int dy = 20; dy <= 400; dy += 20)
                QTest::mouseMove(&window, top + QPoint(0, dy), 5);
            QTest::mouseRelease(&window, Qt::LeftButton, {}, top + QPoint(0, 400), 5);
            QTRY_VERIFY_WITH_TIMEOUT(!list->property("moving").toBool(), 5000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() > held, 10000);
        QVERIFY(!list->property("followEnd").toBool());
        QVERIFY(!list->property("atYEnd").toBool());
    }

    void sendBarRefusesAnOverlongTextAndTheStatusLineShowsADrop()
    {
        ConversationFixture f;
        ShownWidget shown;
        QVERIFY(showWidget(shown, f, QStringLiteral("ChatMessagesWidget")));
        std::unique_ptr<QQuickItem> &widget = shown.widget;
        QQuickWindow &window = shown.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *list = widget->findChild<QQuickItem *>(QStringLiteral("messageList"));
        QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() >= 10, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f.backend->chatSockets(QStringLiteral("c-1")).size(), 1, 10000);

        // A text one byte longer than a frame carries, pasted with the keyboard, then Enter.
        auto *input = widget->findChild<QQuickItem *>(QStringLiteral("messageInput"));
        auto *sendError = widget->findChild<QQuickItem *>(QStringLiteral("sendError"));
        QVERIFY(input && sendError && !sendError->isVisible());
        // Lines of words: what a long paste looks like, and quick to lay out.
        const QString line = QStringLiteral("lorem ipsum dolor sit amet ").repeated(3) + u'\n';
        const QString pasted = line.repeated(ChatSocketService::maxOutgoingFrameBytes / line.size() + 1);
        const qsizetype overlong = pasted.size();
        QGuiApplication::clipboard()->setText(pasted);
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(input->property("text").toString().size(), overlong);
        const int rows = list->property("count").toInt();
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(sendError->isVisible());
        QCOMPARE(sendError->property("text").toString(), qtTrId("chat_message_too_long"));
        // The words stay for the user to shorten; nothing was added.
        QCOMPARE(input->property("text").toString().size(), overlong);
        QCOMPARE(list->property("count").toInt(), rows);
        QTest::keyClick(&window, Qt::Key_Backspace);
        QTRY_VERIFY(!sendError->isVisible());

        // The socket drops: the offline line shows until the socket is open again.
        auto *offline = widget->findChild<QQuickItem *>(QStringLiteral("offlineLine"));
        QVERIFY(offline && !offline->isVisible());
        f.backend->dropChatSockets(QStringLiteral("c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(offline->isVisible(), 10000);
        QCOMPARE(offline->findChild<QQuickItem *>()->property("text").toString(), qtTrId("chat_offline_retrying"));
        QTRY_VERIFY_WITH_TIMEOUT(!offline->isVisible(), 20000); // back after the 3 s back-off
        QCOMPARE(f.backend->chatSockets(QStringLiteral("c-1")).size(), 1);
        widget.reset();
        QVERIFY2(qmlWarnings().isEmpty(), qPrintable(qmlWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ChatConversationWidgetTest)
#include "chat_conversation_widget_test.moc"
