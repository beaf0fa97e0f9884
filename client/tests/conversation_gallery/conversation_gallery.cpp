// SPDX-License-Identifier: MIT
// The conversation widgets against the seeded loopback back end, signed in as amina, with
// yacine writing, answering and reacting from the other side; written as PNGs per width and
// language, at the newest messages and at the top of the history, plus the reaction popup and
// the reply bar.
#include "conversation_fixture.h"

#include "apps/client/introVideo/app_assets.h"
#include "components/auth_image_provider.h"
#include "core/translations/translation_catalog.h"
#include "services/localization/localization_service.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

void settle(int ms = 900)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

const char *sceneQml = R"(
import QtQuick
import Tasklora.Client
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
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("conversation_gallery");
    QDir().mkpath(out);
    AppAssets::setFolder(QStringLiteral(TASKLORA_SOURCE_DIR "/client/assets"));
    conversationtest::ConversationFixture f;
    const QString chat = QStringLiteral("c-1");

    // A picture of amina's on disk and a few live messages from yacine.
    const QString picture = QDir(out).filePath(QStringLiteral("picked.png"));
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(0x7E, 0xC8, 0xE3));
        QPainter p(&image);
        p.setBrush(QColor(0xF5, 0xD0, 0x6F));
        p.drawEllipse(QPoint(200, 150), 80, 80);
        p.end();
        image.save(picture);
    }
    f.openOther(chat);
    f.otherSends(chat, QStringLiteral("I can come tomorrow at 10, is that fine?"), QStringLiteral("msg-11"));
    settle(400);
    f.otherReacts(chat, QStringLiteral("msg-11"), QStringLiteral("😂"));
    settle(400);

    TranslationCatalog catalog;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    catalog.registerEngine(&engine);
    const std::shared_ptr<AuthService> auth = f.auth;
    AuthImageProvider::install(
        &engine, f.backend->baseUrl(), [auth] { return auth->accessToken(); }, QString());
    QQuickWindow window;
    window.setColor(Qt::white);
    QQmlComponent component(&engine);
    component.setData(sceneQml, QUrl(QStringLiteral("qrc:/gallery/Scene.qml")));
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    if (!scene) {
        for (const QQmlError &e : component.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return 1;
    }
    scene->setParentItem(window.contentItem());
    window.resize(1280, 800);
    window.show();

    int written = 0;
    const auto shoot = [&](const QString &name) {
        settle(700);
        const QString file = out + QLatin1Char('/') + name + QStringLiteral(".png");
        if (window.grabWindow().save(file))
            ++written;
        std::printf("%s\n", qPrintable(file));
    };
    const auto widget = [&]() -> QQuickItem * {
        auto *slot = scene->findChild<QQuickItem *>(QStringLiteral("slot"));
        return slot ? slot->property("item").value<QQuickItem *>() : nullptr;
    };
    bool sentPicture = false;

    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_SA")}) {
        catalog.setActiveLocale(locale);
        awaitTask(LocalizationService::instance()->changeLanguage(locale));
        QGuiApplication::setLayoutDirection(locale.startsWith(QLatin1String("ar")) ? Qt::RightToLeft : Qt::LeftToRight);
        const QString lang = locale.left(2);
        for (const int width : {400, 800, 1280}) {
            scene->setProperty("chatId", QString());
            window.resize(width, 800);
            scene->setSize(window.size());
            scene->setProperty("chatId", chat);
            settle(1500);
            QQuickItem *w = widget();
            QObject *vm = w ? w->property("viewModel").value<QObject *>() : nullptr;
            QQuickItem *list = w ? w->property("listView").value<QQuickItem *>() : nullptr;
            if (!vm || !list)
                return 1;
            if (!sentPicture) {
                bool sent = false;
                QMetaObject::invokeMethod(vm, "sendImage", Q_RETURN_ARG(bool, sent), Q_ARG(QString, picture));
                sentPicture = true;
                settle(1200);
            }
            shoot(QStringLiteral("newest_%1_%2").arg(width).arg(lang));
            // The top of the history, paged in.
            list->setProperty("followEnd", false); // as if the user had scrolled up
            for (int i = 0; i < 4; ++i) {
                QMetaObject::invokeMethod(list, "positionViewAtBeginning");
                settle(500);
            }
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
            shoot(QStringLiteral("oldest_%1_%2").arg(width).arg(lang));
            if (width == 1280 || width == 400) {
                // The reply bar for yacine's first seeded message, and the reaction popup on it.
                QObject *model = vm->property("messages").value<QObject *>();
                int row = -1;
                QMetaObject::invokeMethod(model, "rowOf", Q_RETURN_ARG(int, row), Q_ARG(QString, "msg-c1-4"));
                QMetaObject::invokeMethod(vm, "startReply", Q_ARG(int, row));
                QQuickItem *rowItem = nullptr;
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row));
                if (rowItem)
                    QMetaObject::invokeMethod(rowItem, "reactionMenuRequested", Q_ARG(int, row),
                                              Q_ARG(QQuickItem *, rowItem));
                shoot(QStringLiteral("reply_react_%1_%2").arg(width).arg(lang));
                QMetaObject::invokeMethod(vm, "cancelReply");
            }
        }
    }
    scene.reset();
    std::printf("%d pictures\n", written);
    return written > 0 ? 0 : 1;
}
