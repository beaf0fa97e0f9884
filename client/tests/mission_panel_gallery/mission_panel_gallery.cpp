// SPDX-License-Identifier: MIT
// The mission panel and the pin view against the seeded loopback back end, written as PNGs
// per width and language, with the request popup and the gallery open on the desktop.
#include "../mission_support/mission_fixture.h"

#include "client_harness.h"
#include "core/config/app_assets.h"
#include "scene_gallery.h"
#include "services/localization/localization_service.h"

#include <QApplication>
#include <QDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// A statically linked QML plugin is available to the engine only when the executable imports it.
// The scene's "import Tasklora…" lines are resolved at run time, so a plugin dropped here would
// show up when the scene loads, not when the test is built.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Both panels fill the same slot and "kind" decides which one shows; the hidden one gets an empty
// id. A width of 480 or less counts as mobile: at 400 by 760 the slot is 400 wide and 532 high, at
// 800 or 1280 it is 424 wide and as high as the scene.
const char *sceneQml = R"(
import QtQuick
import Tasklora.Core
import Tasklora.Home
import Tasklora.Mission
Rectangle {
    id: scene
    property string kind: "mission"
    property bool mobile: width <= 480
    color: "#FFB8C9D9"
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.35 }
    Item {
        id: slot
        width: scene.mobile ? scene.width : 424
        height: scene.mobile ? scene.height * 0.7 : scene.height
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        ViewMissionPanel { objectName: "panel"; anchors.fill: parent; visible: scene.kind === "mission"; missionId: scene.kind === "mission" ? "m-3" : ""; mobile: scene.mobile }
        ViewPinPanel { objectName: "pinPanel"; anchors.fill: parent; visible: scene.kind === "pin"; pinId: scene.kind === "pin" ? "p-1" : ""; mobile: scene.mobile }
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    e2e::ShotFolder out(argc, argv, QStringLiteral("mission_panel_gallery"));
    AppAssets::setFolder(QStringLiteral(TASKLORA_SOURCE_DIR "/client/assets"));
    missiontest::MissionFixture f;
    f.signIn(QStringLiteral("demo"));

    // The token lambda below captures this shared pointer by value, so it holds its own share of
    // the service, and it reads the token at each call instead of keeping one from sign-in.
    const std::shared_ptr<AuthService> auth = f.auth;
    e2e::SceneGallery gallery(
        f.backend->baseUrl(), [auth] { return auth->accessToken(); },
        QDir::temp().filePath(QStringLiteral("mission_panel_gallery_cache")));
    if (!gallery.show(sceneQml, QSize(1280, 760)))
        return 1;
    QQuickWindow &window = gallery.window();
    QQuickItem *scene = gallery.scene();

    // The scene is given the window's size only after the resize has settled. Its "mobile" binding
    // and slot size follow the scene's width, so without this step the picture could show the
    // previous width's layout.
    const auto shoot = [&](const QString &name) {
        e2e::settle(window);
        scene->setSize(window.size());
        out.shoot(window, name, 300);
    };

    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_SA")}) {
        gallery.catalog().setActiveLocale(locale);
        LocalizationService::instance()->init(LocalizationService::qLocale(locale));
        const QString lang = locale.left(2);
        for (const QString &kind : {QStringLiteral("mission"), QStringLiteral("pin")}) {
            scene->setProperty("kind", kind);
            // Only 400 falls under the scene's 480 limit and gives the mobile layout.
            for (const int width : {400, 800, 1280}) {
                window.resize(width, 760);
                shoot(QStringLiteral("%1_%2_%3").arg(kind).arg(width).arg(lang));
            }
        }
        // The request popup over the desktop panel, then the gallery.
        scene->setProperty("kind", QStringLiteral("mission"));
        window.resize(1280, 760);
        e2e::settle(window);
        QQuickItem *panel = scene->findChild<QQuickItem *>(QStringLiteral("panel"));
        // The model stays null when the panel is not found, and the popup picture is then skipped
        // without failing the run.
        QObject *model = panel ? panel->property("model").value<QObject *>() : nullptr;
        if (model) {
            QMetaObject::invokeMethod(model, "pressRequestButton");
            shoot(QStringLiteral("popup_1280_%1").arg(lang));
            // The popup is closed so that it does not cover the gallery picture taken next.
            if (QObject *popup = panel->findChild<QObject *>(QStringLiteral("requestPricePopup")))
                QMetaObject::invokeMethod(popup, "close");
        }
        // Several thumbnail strips can carry this name, so only the first visible one with paths
        // is opened. The argument is wrapped in a QVariant because invokeMethod matches QML
        // functions with untyped parameters by that type.
        for (QQuickItem *thumbs : scene->findChildren<QQuickItem *>(QStringLiteral("attachmentThumbnails"))) {
            if (thumbs->isVisible() && thumbs->property("paths").toStringList().size() > 0) {
                QMetaObject::invokeMethod(thumbs, "openAt", Q_ARG(QVariant, QVariant(1)));
                break;
            }
        }
        shoot(QStringLiteral("gallery_1280_%1").arg(lang));
    }
    std::printf("%d pictures\n", out.written());
    // The run fails only when no picture at all was written; the pictures themselves are not
    // compared with anything.
    return out.written() > 0 ? 0 : 1;
}
