// SPDX-License-Identifier: MIT
// Shows RootPage on the desktop frame with the guided tours attached and writes a PNG of
// every step on the app bar, signed out and signed in, in English and Arabic.
#include "../root_support/root_page.h"
#include "app/onboarding/onboarding_notifier.h"
#include "app/root_frame_tours.h"
#include "core/links/chat_unread_source.h"
#include "core/links/notification_source.h"
#include "core/router/default_router.h"
#include "core/translations/translation_catalog.h"
#include "helpers/local_app_info.h"
#include "memory_storage.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "tour_controller.h"

#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Makes four passes, each language signed out and then signed in, and steps through each tour by
// its controller instead of by clicks. The fake sources, the engine, the window and the page are
// set up once and serve all passes. Each pass has its own storage and notifier, so a done flag
// cannot carry over to the next. Waits on the event loop separate the moves, so that the tour can
// start and draw before the window is grabbed.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// Runs a nested event loop for the given time, so timers, animations and drawing go on meanwhile.
// A plain sleep would block them, and the tour would not advance.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tour_gallery");
    QDir().mkpath(out);
    LocalAppInfo::setPackageInfo({QStringLiteral("tasklora"), QStringLiteral("1.4.2"), QStringLiteral("42")});

    auto session = std::make_shared<FakeSession>(false, FakeUser{QStringLiteral("u1"), std::nullopt, 120, 30});
    registerRootSources(session, std::make_shared<StubChatUnreadSource>(), std::make_shared<StubNotificationSource>());
    DefaultRouter &router = DefaultRouter::routerProvider();
    router.go(QStringLiteral("/profile"));

    TranslationCatalog catalog;
    QQmlEngine engine;
    catalog.registerEngine(&engine);

    QQuickWindow window;
    window.setColor(Qt::white);
    QString error;
    // Declared after the engine and the window, so it is destroyed before both.
    const std::unique_ptr<QQuickItem> page = showRootPage(engine, window, QSize(1280, 760), error);
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    int written = 0;
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ar_SA")}) {
        catalog.setActiveLocale(locale);
        LocalizationService::instance()->init(LocalizationService::qLocale(locale));
        const QString lang = locale.left(2);
        for (const bool signedIn : {false, true}) {
            // The session and the route are reset with no notifier attached, so the tour is left
            // to the route change that follows attach(). Going to "/profile" first makes that
            // later go() a real change of location.
            RootFrameTours::detach();
            session->setConnected(signedIn);
            router.go(QStringLiteral("/profile"));
            wait(300);
            // Nothing stored: the map-and-navigation tour signed out; signed in, with that one
            // done, the after-sign-in tour.
            auto storage = std::make_shared<MemoryStorage>();
            if (signedIn)
                storage->values.insert(OnboardingNotifier::globalKey, QStringLiteral("true"));
            OnboardingNotifier notifier({.storage = storage});
            RootFrameTours::attach(notifier);
            router.go(signedIn ? QStringLiteral("/myMissions") : QStringLiteral("/home"));
            for (int step = 0;; ++step) {
                wait(900); // start delay and the card's entry animation
                TourController *tour = notifier.activeTour();
                if (!tour || tour->state() != TourController::Showing)
                    break;
                // The index counts from 0 and the name from 1: the first step, signed out in
                // English, becomes out_en_step1.png.
                const QString file = QStringLiteral("%1/%2_%3_step%4.png")
                                         .arg(out, signedIn ? QStringLiteral("in") : QStringLiteral("out"), lang)
                                         .arg(tour->currentIndex() + 1);
                if (window.grabWindow().save(file))
                    ++written;
                std::printf("%s\n", qPrintable(file));
                // Bounds the loop if the tour is still showing after stepCount() calls of next();
                // normally the check above ends it.
                if (step >= tour->stepCount())
                    break;
                tour->next();
            }
            // The notifier is local to this pass, so it must be detached before it goes out of
            // scope.
            RootFrameTours::detach();
        }
    }
    std::printf("%d pictures\n", written);
    return written > 0 ? 0 : 1;
}
