// SPDX-License-Identifier: MIT
// The conversation widgets against the seeded loopback back end, signed in as amina, with
// yacine writing, answering and reacting from the other side; written as PNGs per width and
// language, at the newest messages (a sent picture, two texts undelivered while the chat is
// offline) and at the top of the history, plus the reaction popup, the reply bar and the send
// bar refusing an overlong text.
#include "app/scope_root.h"
#include "conversation_fixture.h"

#include "client_harness.h"
#include "core/config/app_assets.h"
#include "core/scope/user_scope.h"
#include "scene_gallery.h"
#include "services/localization/localization_service.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Statically linked QML modules need these references: without them the linker may drop the
// plugins and the scene's Tasklora imports would not resolve.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// The scene holds at most one widget. An empty chatId gives the Loader no component and so unloads
// it; a set one picks by width, 400 giving the phone widget and 800 the desktop one. Mirroring
// follows the application's layout direction down to the children.
const char *sceneQml = R"(
import QtQuick
import Tasklora.Core
import Tasklora.Chat
Rectangle {
    id: scene
    property string chatId: ""
    property bool mobile: width <= 480
    color: "white"
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    Loader {
        objectName: "slot"
        anchors.fill: parent
        sourceComponent: scene.chatId === "" ? null : scene.mobile ? phone : desktop
    }
    Component { id: desktop; ChatMessagesWidget { chatId: scene.chatId } }
    Component { id: phone; ChatMessagesWidgetMobile { chatId: scene.chatId } }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first command line argument names the output folder; without it, conversation_gallery
    // under the working directory is used.
    e2e::ShotFolder out(argc, argv, QStringLiteral("conversation_gallery"));
    AppAssets::setFolder(QStringLiteral(TASKLORA_SOURCE_DIR "/client/assets"));
    conversationtest::ConversationFixture f;
    const QString chat = QStringLiteral("c-1");
    const std::shared_ptr<AuthService> auth = f.auth;
    // The token is asked for through a callback, so it is read from the service at the time of
    // need; the lambda's shared pointer keeps that service alive.
    e2e::SceneGallery gallery(f.backend->baseUrl(), [auth] { return auth->accessToken(); });
    QQuickWindow &window = gallery.window();

    // A picture of amina's on disk and a few live messages from yacine.
    const QString picture = QDir(out.path()).filePath(QStringLiteral("picked.png"));
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(0x7E, 0xC8, 0xE3));
        QPainter p(&image);
        p.setBrush(QColor(0xF5, 0xD0, 0x6F));
        p.drawEllipse(QPoint(200, 150), 80, 80);
        // Painting has to end before the image is saved, while the painter is still in scope.
        p.end();
        image.save(picture);
    }
    f.openOther(chat);
    f.otherSends(chat, QStringLiteral("I can come tomorrow at 10, is that fine?"), QStringLiteral("msg-11"));
    e2e::settle(window, 400);
    // The reaction finds its message by the id given to otherSends above, so the two must stay the
    // same.
    f.otherReacts(chat, QStringLiteral("msg-11"), QStringLiteral("😂"));
    e2e::settle(window, 400);

    if (!gallery.show(sceneQml, QSize(1280, 800)))
        return 1;
    QQuickItem *scene = gallery.scene();

    const auto shoot = [&](const QString &name) { out.shoot(window, name, 700); };
    // Looked up on each call, since the Loader replaces its item in each pass and a kept pointer
    // would dangle.
    const auto widget = [&]() -> QQuickItem * {
        auto *slot = scene->findChild<QQuickItem *>(QStringLiteral("slot"));
        return slot ? slot->property("item").value<QQuickItem *>() : nullptr;
    };
    // Kept outside both loops: the picture and the two texts go out in the first pass only (en_US
    // at 400), not once in each of the eight.
    bool sentPicture = false;

    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_SA")}) {
        gallery.catalog().setActiveLocale(locale);
        awaitTask(LocalizationService::instance()->changeLanguage(locale));
        const QString lang = locale.left(2);
        for (const int width : {400, 800, 1000, 1280}) {
            // Emptying the chat first drops the old widget. From 800 to 1000 the component stays
            // the same, so without this the list would carry over its scrolled state.
            scene->setProperty("chatId", QString());
            window.resize(width, 800);
            // The size comes before the chat id, because the scene's width decides which widget
            // the Loader builds.
            scene->setSize(window.size());
            scene->setProperty("chatId", chat);
            e2e::settle(window, 1500);
            QQuickItem *w = widget();
            QObject *vm = w ? w->property("viewModel").value<QObject *>() : nullptr;
            QQuickItem *list = w ? w->property("listView").value<QQuickItem *>() : nullptr;
            if (!vm || !list)
                return 1;
            if (!sentPicture) {
                bool sent = false;
                // Called by name through the meta-object: the compiler checks neither the name nor
                // the argument types, so a change in the view model must be repeated here.
                QMetaObject::invokeMethod(vm, "sendImage", Q_RETURN_ARG(bool, sent), Q_ARG(QString, picture));
                sentPicture = true;
                e2e::settle(window, 1200);
                // Two texts written while the chat is unreachable: both marked undelivered.
                f.backend->dropChatSockets(chat);
                const QPointer<ChatSocketService> sockets = ScopeRoot::current<ChatSocketService>();
                // The client learns of the drop only as its events run; texts sent before that
                // could still be handed to the old socket.
                QTest::qWaitFor([&] { return !sockets->hasSocket(chat); }, 5000);
                QMetaObject::invokeMethod(vm, "send", Q_RETURN_ARG(bool, sent),
                                          Q_ARG(QString, "Are you still coming?"));
                QMetaObject::invokeMethod(vm, "send", Q_RETURN_ARG(bool, sent), Q_ARG(QString, "Call me when you can"));
                e2e::settle(window, 600);
            }
            shoot(QStringLiteral("newest_%1_%2").arg(width).arg(lang));
            // The top of the history, paged in.
            list->setProperty("followEnd", false); // as if the user had scrolled up
            // Older messages that arrive go in above the current top, so each round moves up again
            // and leaves half a second for the next page.
            for (int i = 0; i < 4; ++i) {
                QMetaObject::invokeMethod(list, "positionViewAtBeginning");
                e2e::settle(window, 500);
            }
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
            shoot(QStringLiteral("oldest_%1_%2").arg(width).arg(lang));
            if (width == 1280 || width == 400) {
                // The reply bar for yacine's first seeded message, and the reaction popup on it.
                QObject *model = vm->property("messages").value<QObject *>();
                int row = -1;
                // The row is looked up by id, as its number depends on how much history has been
                // loaded.
                QMetaObject::invokeMethod(model, "rowOf", Q_RETURN_ARG(int, row), Q_ARG(QString, "msg-c1-4"));
                QMetaObject::invokeMethod(vm, "startReply", Q_ARG(int, row));
                QQuickItem *rowItem = nullptr;
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row));
                // A list has items only for rows near its view; without one the popup is left out,
                // but the picture is still taken.
                if (rowItem)
                    QMetaObject::invokeMethod(rowItem, "reactionMenuRequested", Q_ARG(int, row),
                                              Q_ARG(QQuickItem *, rowItem));
                shoot(QStringLiteral("reply_react_%1_%2").arg(width).arg(lang));
                // Ends the reply so that its bar is not in the next picture.
                QMetaObject::invokeMethod(vm, "cancelReply");
                bool sent = true;
                // Each letter takes one byte in UTF-8, so the text alone fills the limit and
                // leaves no room for the rest of a frame.
                QMetaObject::invokeMethod(vm, "send", Q_RETURN_ARG(bool, sent),
                                          Q_ARG(QString, QString(ChatSocketService::maxOutgoingFrameBytes, u'a')));
                e2e::settle(window, 300);
                shoot(QStringLiteral("too_long_%1_%2").arg(width).arg(lang));
                QMetaObject::invokeMethod(vm, "clearSendError");
            }
        }
    }
    // A full run gives 24: per language, two pictures at each of four widths and two more at both
    // 400 and 1280.
    std::printf("%d pictures\n", out.written());
    return out.written() > 0 ? 0 : 1;
}
