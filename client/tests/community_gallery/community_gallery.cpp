// SPDX-License-Identifier: MIT
// Shows the community pages inside RootPage, driven by the real router and holders against
// the seeded test back end, and writes a PNG per scene, width and language.
#include "../community_support/community_fixture.h"
#include "../root_support/root_page.h"
#include "client_harness.h"

#include "apps/client/community/report_abuse/report_abuse_provider.h"
#include "components/auth_image_provider.h"
#include "core/router/default_router.h"
#include "core/translations/translation_catalog.h"
#include "services/localization/localization_service.h"

#include <QApplication>
#include <QDir>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// When a QML module is built as a static library, these imports reference its plugin class so that
// the linker keeps it. Without them the engine may not find the module's types at run time.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    e2e::ShotFolder out(argc, argv, QStringLiteral("community_gallery"));

    communitytest::Fixture f(QStringLiteral("demo"));
    DefaultRouter &router = DefaultRouter::routerProvider();
    // The image provider reads this variable by reference on each call, so signIn only has to
    // assign it. It is declared before the engine and therefore outlives it.
    QString token;

    TranslationCatalog catalog;
    QQmlEngine engine;
    catalog.registerEngine(&engine);
    AuthImageProvider::install(
        &engine, f.backend->baseUrl(), [&] { return token; }, QDir::tempPath() + "/community_gallery_cache");

    QQuickWindow window;
    window.setColor(Qt::white);
    QString error;
    // The page is declared after the engine and the window, so it is destroyed before both. A null
    // page ends the run with exit code 1 and the text in error.
    const std::unique_ptr<QQuickItem> page = showRootPage(engine, window, QSize(1280, 800), error);
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The same token has to reach both readers, the image provider through the captured variable
    // and the bearer holder. Setting only one would leave the other with the previous user's
    // token.
    const auto signIn = [&](const QString &login) {
        f.signIn(login);
        token = f.backend->issueToken(login);
        f.bearer->set(token);
    };

    const auto shoot = [&](const QString &name) { out.shoot(window, name); };

    struct Scene {
        QString name;
        QString login;
        QString location;
    };
    // The profileUri value is percent-encoded so that its slashes stay inside one query value:
    // %2F2%2Fm-3 reads as /2/m-3.
    const QList<Scene> scenes = {
        {QStringLiteral("profile_request"), QStringLiteral("demo"),
         QStringLiteral("/viewOtherUserProfileFromRequset/1/m-1")},
        {QStringLiteral("profile_rate"), QStringLiteral("amina"),
         QStringLiteral("/viewOtherUserProfileFromHome/3/m-5")},
        {QStringLiteral("profile_gallery"), QStringLiteral("demo"),
         QStringLiteral("/viewOtherUserProfileFromHome/2/m-3")},
        {QStringLiteral("report_request"), QStringLiteral("demo"),
         QStringLiteral(
             "/reportAbuseFromUserProfileFromRequest/2/m-3?profileUri=%2FviewOtherUserProfileFromRequset%2F2%2Fm-3")},
    };

    // One page serves both languages. Names join scene, width and the first two letters of the
    // locale, such as profile_rate_800_ar, so no shot overwrites another.
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_SA")}) {
        catalog.setActiveLocale(locale);
        LocalizationService::instance()->init(LocalizationService::qLocale(locale));
        const QString lang = locale.left(2);
        for (const Scene &scene : scenes) {
            signIn(scene.login);
            for (const int width : {400, 800, 1000, 1280}) {
                window.resize(width, 800);
                // Passing through /home makes each width navigate to the scene anew. Otherwise the
                // second width would call go with the location that is already current.
                router.go(QStringLiteral("/home"));
                e2e::settle(window, 200);
                router.go(scene.location);
                shoot(QStringLiteral("%1_%2_%3").arg(scene.name).arg(width).arg(lang));
            }
        }
        // The bell's list with the demo user's notifications, read and unread.
        signIn(QStringLiteral("demo"));
        router.go(QStringLiteral("/myRequests"));
        for (const int width : {1280, 1000, 800, 400}) {
            window.resize(width, 800);
            e2e::settle(window, 300);
            // The lookup can return several bells, and only a visible one is tapped. Closing
            // afterwards goes to every panel found, so the next width starts without an open one.
            for (QObject *bell : page->findChildren<QObject *>(QStringLiteral("notificationBell"))) {
                if (bell->property("visible").toBool())
                    QMetaObject::invokeMethod(bell, "tapped");
            }
            shoot(QStringLiteral("bell_%1_%2").arg(width).arg(lang));
            for (QObject *panel : page->findChildren<QObject *>(QStringLiteral("notificationPanel")))
                QMetaObject::invokeMethod(panel, "close");
        }
    }
    // A full run takes 2 x (4 x 4 + 4) = 40 shots. The exit code only asks for at least one.
    std::printf("%d pictures\n", out.written());
    return out.written() > 0 ? 0 : 1;
}
