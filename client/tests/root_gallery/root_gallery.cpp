// SPDX-License-Identifier: MIT
// Shows RootPage with a page and writes a PNG per width, session and language, plus a few
// open states (notification list, avatar menu).
#include "../root_support/root_page.h"
#include "client_harness.h"
#include "core/links/chat_unread_source.h"
#include "core/links/notification_source.h"
#include "core/router/default_router.h"
#include "core/translations/translation_catalog.h"
#include "helpers/local_app_info.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "wire_json.h"

#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Renders one root page over fake sources and saves a picture for each combination of language,
// session and width, then for the open notification list. The sources are registered before the
// page is built; after that the loops change the fakes, the router and the window size, and the
// same page follows them. The plain states come first in each language, since the list needs a
// signed-in session and has to be closed again before the next picture.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

Notification sample(qint64 id, const char *title, const char *message, bool read)
{
    // Holds the fields that the samples share; the id and the read flag here are placeholders that
    // the lines below overwrite.
    WireJson json = parseWireJson(QByteArrayLiteral(
        "{\"id\":1,\"user_id\":\"u1\",\"is_read\":false,\"created_at\":\"2024-05-01T10:00:00Z\","
        "\"updated_at\":\"2024-05-01T10:00:00Z\",\"action_type\":\"New_Message_on_chat\",\"action_value\":\"4\"}"));
    json["id"] = id;
    json["title"] = title;
    json["message"] = message;
    json["is_read"] = read;
    return Notification::fromJson(json);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Made after the application object, which removes the options Qt itself understands from the
    // arguments.
    e2e::ShotFolder out(argc, argv, QStringLiteral("root_gallery"));
    LocalAppInfo::setPackageInfo({QStringLiteral("tasklora"), QStringLiteral("1.4.2"), QStringLiteral("42")});

    // Starts signed out. The user has no photo and 120 + 30 coins.
    auto session = std::make_shared<FakeSession>(false, FakeUser{QStringLiteral("u1"), std::nullopt, 120, 30});
    auto chat = std::make_shared<StubChatUnreadSource>();
    auto notifications = std::make_shared<StubNotificationSource>();
    registerRootSources(session, chat, notifications);
    DefaultRouter &router = DefaultRouter::routerProvider();

    TranslationCatalog catalog;
    // Declared after the catalog and before the window and the page, so destruction runs page,
    // window, engine, catalog.
    QQmlEngine engine;
    catalog.registerEngine(&engine);

    QQuickWindow window;
    window.setColor(Qt::white);
    QString error;
    const std::unique_ptr<QQuickItem> page = showRootPage(engine, window, QSize(1280, 760), error);
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    const auto shoot = [&](const QString &name) { out.shoot(window, name, 700); };

    // Two languages, two sessions and three widths make 12 pictures, and the bell adds two per
    // language, so a full run asks for 16.
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_SA")}) {
        catalog.setActiveLocale(locale);
        LocalizationService::instance()->init(LocalizationService::qLocale(locale));
        // The first two letters name the language in the file: "ar_SA" gives "ar", as in
        // 400_out_ar.
        const QString lang = locale.left(2);
        for (const bool signedIn : {false, true}) {
            session->setConnected(signedIn);
            // 120 is above 99, so the signed-in pictures show the shortened badge, "99+".
            chat->setTotalUnreadCount(signedIn ? 120 : 0);
            notifications->setState(
                signedIn ? QList<Notification>{sample(1, "New message", "Sara wrote to you about the garden mission.",
                                                      false),
                                               sample(2, "Request accepted",
                                                      "Your request on \"Paint the fence\" was accepted.", true)}
                         : QList<Notification>{},
                signedIn ? 1 : 0);
            router.go(signedIn ? QStringLiteral("/myMissions") : QStringLiteral("/home"));
            for (const int width : {400, 800, 1280}) {
                window.resize(width, 760);
                shoot(QStringLiteral("%1_%2_%3")
                          .arg(width)
                          .arg(signedIn ? QStringLiteral("in") : QStringLiteral("out"))
                          .arg(lang));
            }
        }
        // The open notification list, desktop and mobile.
        session->setConnected(true);
        for (const int width : {1280, 400}) {
            window.resize(width, 760);
            // The frame may be swapped by the resize, so the window settles before the bells are
            // searched for.
            e2e::settle(window, 700);
            for (QObject *bell : page->findChildren<QObject *>(QStringLiteral("notificationBell"))) {
                // The search also returns hidden bells, and tapping one of those could open a list
                // that is not in the picture.
                if (bell->property("visible").toBool())
                    QMetaObject::invokeMethod(bell, "tapped");
            }
            shoot(QStringLiteral("%1_bell_%2").arg(width).arg(lang));
            // Closed so that the list does not stay open into the next width or language.
            for (QObject *panel : page->findChildren<QObject *>(QStringLiteral("notificationPanel")))
                QMetaObject::invokeMethod(panel, "close");
        }
    }
    std::printf("%d pictures\n", out.written());
    // A run that wrote no picture counts as failed.
    return out.written() > 0 ? 0 : 1;
}
