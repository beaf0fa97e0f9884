// SPDX-License-Identifier: MIT
// Shows locations of the running client, signed in as a seeded user, and writes what it shows.
// The location "#card" is the home map with the card of a marker brought near the top edge;
// "#tour" is the home map with each step of the map-and-navigation tour, a PNG a step;
// "#filters" is the home map with each of its filter popups (or the phone's sheet) open.
#include "app/onboarding/onboarding_notifier.h"
#include "apps/client/home/map/home_map_controller.h"
#include "client_harness.h"
#include "core/links/tour_keys.h"
#include "core/router/default_router.h"
#include "map/map_popup_controller.h"
#include "map/tile_map.h"
#include "tour_target_registry.h"

#include <QApplication>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// The home map's first item moved to 150 px below the map's top, its card opened.
void openCardNearTheTop(e2e::ClientHarness &client)
{
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));
    e2e::settle(*client.view(), 1500);
    QQuickItem *page = nullptr;
    for (const char *name : {"homePageDesktop", "homePageTablet", "homePageMobile"}) {
        if (!page)
            page = client.item(QString::fromLatin1(name));
    }
    auto *controller = page ? page->property("controller").value<HomeMapController *>() : nullptr;
    auto *map = controller && controller->mapModel() ? controller->mapModel()->map() : nullptr;
    if (!map || controller->itemCount() == 0)
        return;
    const GeoPoint first = controller->markers()->markers().front().position;
    const double lat = first.latitude;
    const double lon = first.longitude;
    const QPointF at = map->coordinateToPoint(lat, lon);
    const QPointF wanted(map->width() * 0.5, 150);
    const QPointF centre = QPointF(map->width() / 2, map->height() / 2) + (at - wanted);
    const GeoPoint target = map->pointToCoordinate(centre);
    map->moveTo(target.latitude, target.longitude, map->zoom());
    e2e::settle(*client.view(), 300);
    controller->popupController()->showPopup(0);
}

// Every step of the map-and-navigation tour over the home map, as a new user meets it.
void shootTheTour(e2e::ClientHarness &client, e2e::ShotFolder &out, const QString &prefix)
{
    using namespace OnboardingTours;
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));
    e2e::settle(*client.view(), 1500);
    QQuickView &view = *client.view();
    const bool mapRegistered = TourTargetRegistry::instance()->item(TourKeys::homeMap) != nullptr;
    const Frame frame = view.width() > 1024 ? Frame::Desktop : Frame::Tablet;
    OnboardingNotifier &notifier = OnboardingNotifier::onboardingProvider();
    QList<TourStep *> steps = buildSteps(stepsOf(Tour::MapWithNavBar, frame, mapRegistered), nullptr);
    if (!notifier.start(Tour::MapWithNavBar, view.rootObject(), steps)) {
        qDeleteAll(steps);
        std::fprintf(stderr, "the tour did not start at %d px\n", view.width());
        return;
    }
    for (int shot = 0; shot < 12; ++shot) {
        e2e::settle(view, 1500);
        TourController *tour = notifier.activeTour();
        if (!tour || tour->state() != TourController::Showing)
            break;
        out.shoot(view, prefix + QStringLiteral("_tour%1").arg(tour->currentIndex() + 1), 100);
        tour->next();
    }
    if (TourController *tour = notifier.activeTour())
        tour->skip();
}

// Each filter of the home map opened by its button in turn, a PNG each.
void shootTheFilters(e2e::ClientHarness &client, e2e::ShotFolder &out, const QString &prefix)
{
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));
    e2e::settle(*client.view(), 1500);
    for (const char *name : {"pinTypeChip", "categoryFilterButton", "mobileFilterButton"}) {
        QQuickItem *button = client.item(QString::fromLatin1(name));
        if (!button || !button->isVisible())
            continue;
        QMetaObject::invokeMethod(button, "clicked");
        out.shoot(*client.view(), prefix + QLatin1Char('_') + QString::fromLatin1(name), 1500);
        // The popups close only through their own buttons; the overlay holds their items.
        QList<QQuickItem *> items{client.view()->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            if (item->parent() && item->parent()->inherits("QQuickPopup"))
                QMetaObject::invokeMethod(item->parent(), "close");
            items += item->childItems();
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: screen_gallery <out-dir> <login> <location>...\n");
        return 2;
    }
    e2e::ShotFolder out(argc, argv, QString());
    const QString login = QString::fromLocal8Bit(argv[2]);
    QStringList locations;
    for (int i = 3; i < argc; ++i)
        locations << QString::fromLocal8Bit(argv[i]);

    e2e::ClientHarness client;
    QStringList settings = e2e::backendMapSettings();
    settings.prepend(QStringLiteral("cloudFlareSiteKey=test-key"));
    if (!client.prepare({QStringLiteral("screen-gallery"), settings}) || !client.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(client.error()));
        return 1;
    }
    if (!client.signIn(login))
        std::fprintf(stderr, "%s\n", qPrintable(client.error()));
    QQuickView &view = *client.view();
    for (const auto &[tag, locale] :
         QList<std::pair<QString, QString>>{{QStringLiteral("en"), QStringLiteral("en_US")},
                                            {QStringLiteral("fr"), QStringLiteral("fr_FR")},
                                            {QStringLiteral("ar"), QStringLiteral("ar_SA")}}) {
        client.switchLanguage(locale);
        for (int width : {1280, 1000, 800, 400}) {
            view.resize(width, width == 400 ? 820 : 800);
            for (const QString &location : locations) {
                if (location == QLatin1String("#tour")) {
                    shootTheTour(client, out, tag + QLatin1Char('_') + QString::number(width));
                    continue;
                }
                if (location == QLatin1String("#filters")) {
                    shootTheFilters(client, out, tag + QLatin1Char('_') + QString::number(width));
                    continue;
                }
                if (location == QLatin1String("#card"))
                    openCardNearTheTop(client);
                else
                    DefaultRouter::routerProvider().go(location);
                QString name = location;
                name.replace(QLatin1Char('/'), QLatin1Char('_'));
                out.shoot(view, tag + QLatin1Char('_') + QString::number(width) + name, 1500);
            }
        }
    }
    std::fflush(stdout);
    return 0;
}
