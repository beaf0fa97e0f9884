// SPDX-License-Identifier: MIT
// Frame times of the desktop home map: the whole client (ClientApplication) against the test
// back end seeded with 5,000 missions and 1,000 pins around Algiers, shown offscreen; a scripted
// pan of 60 steps, then a zoom from 11 to 15. The same script runs on an empty map (no type
// selected) and the tool prints the median and 95th percentile of both and their ratio.
// A load holds one page of missions and one of pins (1,000 each at most); `--items N` tops the
// loaded list up (or cuts it) to N items in the client's store, copies of the loaded ones
// spread over the same area, so that the map can be measured with more than two pages hold.
// Tiles come from a closed port unless `--tiles` asks them of the test back end: then each
// script runs once unmeasured first, so that the measured run draws tiles already fetched.
// The guided tours count as seen unless `--tour` shows the first-run tour's card over the map.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench/home_map_bench [--missions N] [--pins N] [--items N] [--tiles] [--tour]
#include "../bench_support.h"
#include "apps/client/home/map/home_map_controller.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/router/default_router.h"
#include "apps/client/router/router_state.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/scope/user_scope.h"
#include "home_map_seed.h"
#include "map/tile_map.h"
#include "model/geolocation.h"
#include "test_backend.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

TileMap *findMap(QQuickItem *root)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (auto *map = qobject_cast<TileMap *>(child); map && map->isVisible())
            return map;
        if (TileMap *found = findMap(child))
            return found;
    }
    return nullptr;
}

// One step: move the camera, then the time until the window has drawn the next frame.
double frameAfter(QQuickView &view, const std::function<void()> &step)
{
    bool swapped = false;
    auto c = QObject::connect(&view, &QQuickWindow::afterRendering, [&] { swapped = true; });
    QElapsedTimer t;
    t.start();
    step();
    bench::waitFor([&] { return swapped; }, 2000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    QObject::disconnect(c);
    // Let the marker layer's scheduled relayout and any second frame settle.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return ms;
}

struct Figures {
    double median = 0;
    double p95 = 0;
};

Figures figures(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v.at(std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))); };
    return {at(0.5), at(0.95)};
}

constexpr int panSteps = 60;

// The scripted session: 60 pan steps of 40 px, then 40 zoom steps from 11 to 15.
std::vector<double> runScript(QQuickView &view, TileMap *map)
{
    std::vector<double> frames;
    const GeoPoint start{36.78287, 3.06879};
    map->moveTo(start.latitude, start.longitude, 11);
    bench::waitFor([] { return false; }, 300);
    for (int i = 0; i < panSteps; ++i) {
        frames.push_back(frameAfter(view, [&] {
            const double lng = start.longitude + 0.004 * (i - 30);
            const double lat = start.latitude + 0.002 * ((i % 10) - 5);
            map->moveTo(lat, lng, 11);
        }));
    }
    for (int i = 1; i <= 40; ++i) {
        frames.push_back(frameAfter(view, [&] { map->moveTo(start.latitude, start.longitude, 11 + 0.1 * i); }));
    }
    return frames;
}

// The loaded items and copies of them up to `count` in all, each copy at its own place within
// about 9 km of the centre (a golden-angle spiral), as the back end's seed spreads its own.
QList<DisplayPinPtr> grownTo(const QList<DisplayPinPtr> &loaded, qsizetype count)
{
    QList<DisplayPinPtr> out = loaded.mid(0, std::min(count, loaded.size()));
    for (qsizetype i = out.size(); i < count && !loaded.isEmpty(); ++i) {
        auto copy = std::make_shared<DisplayPin>(*loaded.at(i % loaded.size()));
        const double r = 9000.0 * std::sqrt(double(i % 4099) / 4099.0);
        const double angle = 2.399963229728653 * double(i);
        const double lat = 36.78287 + r * std::sin(angle) / 111320.0;
        const double lng = 3.06879 + r * std::cos(angle) / (111320.0 * std::cos(36.78287 * M_PI / 180.0));
        copy->geolocation = Geolocation([&](GeolocationBuilder &b) {
            b.setLatitude(Decimal::fromDouble(lat)).setLongitude(Decimal::fromDouble(lng));
        });
        copy->id += QStringLiteral("-copy-%1").arg(i);
        out.append(std::move(copy));
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Frame times of the desktop home map with many missions and pins, against an empty map."));
    parser.addHelpOption();
    QCommandLineOption missionsOption(QStringLiteral("missions"), QStringLiteral("Missions"), QStringLiteral("n"),
                                      QStringLiteral("5000"));
    QCommandLineOption pinsOption(QStringLiteral("pins"), QStringLiteral("Pins"), QStringLiteral("n"),
                                  QStringLiteral("1000"));
    QCommandLineOption itemsOption(QStringLiteral("items"),
                                   QStringLiteral("Items on the map (0: what the loaded pages hold)"),
                                   QStringLiteral("n"), QStringLiteral("0"));
    QCommandLineOption tilesOption(QStringLiteral("tiles"), QStringLiteral("Draw the test back end's tiles"));
    QCommandLineOption tourOption(QStringLiteral("tour"),
                                  QStringLiteral("Show the first-run tour's card over the map, as at a first start"));
    parser.addOption(tilesOption);
    parser.addOption(tourOption);
    parser.addOption(missionsOption);
    parser.addOption(pinsOption);
    parser.addOption(itemsOption);
    parser.process(app);

    e2e::ClientHarness client;
    // Tiles from a closed port by default: the frames measure the map's own work, not tile drawing.
    const bool tiles = parser.isSet(tilesOption);
    if (!client.prepare({QStringLiteral("home-bench"),
                         {tiles ? QStringLiteral("tileServer=%1") : QStringLiteral("tileServer=http://127.0.0.1:9"),
                          QStringLiteral("geocodingServer=%1")}})) {
        std::fprintf(stderr, "home_map_bench: %s\n", qPrintable(client.error()));
        return 1;
    }
    testbackend::addHomeMapData(client.backend().data(), parser.value(missionsOption).toInt(),
                                parser.value(pinsOption).toInt(), 9000);
    e2e::StartOptions options;
    options.toursSeen = !parser.isSet(tourOption);
    if (!client.start(options)) {
        std::fprintf(stderr, "home_map_bench: %s\n", qPrintable(client.error()));
        return 1;
    }
    QQuickView &view = *client.view();

    HomeMapController *controller = nullptr;
    const bool ready = bench::waitFor(
        [&] {
            QQuickItem *page = e2e::findVisible(view.contentItem(), QStringLiteral("homePageDesktop"));
            controller = page ? page->property("controller").value<HomeMapController *>() : nullptr;
            return controller && controller->itemCount() > 0;
        },
        60000);
    TileMap *map = findMap(view.contentItem());
    if (!ready || !map) {
        std::fprintf(stderr, "home_map_bench: the home map did not load\n");
        return 1;
    }
    const int wanted = parser.value(itemsOption).toInt();
    HomePinsStore *store = ScopeHolder::current<HomePinsStore>();
    if (wanted > 0 && store) {
        const auto &state = store->state();
        const QList<DisplayPinPtr> all = grownTo(state.allMissionList + state.otherPinsList, wanted);
        QList<DisplayPinPtr> missions, others;
        for (const DisplayPinPtr &pin : all)
            (pin->myPinType == MyPinType::mission ? missions : others).append(pin);
        store->setData(std::move(missions), std::move(others));
        bench::waitFor([&] { return controller->itemCount() == wanted; }, 10000);
    }
    const int items = controller->itemCount();

    if (tiles)
        runScript(view, map);
    const std::vector<double> loadedFrames = runScript(view, map);
    const auto loaded = figures(loadedFrames);
    if (controller->itemCount() != items) {
        std::fprintf(stderr, "home_map_bench: the map reloaded during the run\n");
        return 1;
    }

    if (store)
        store->setPinTypes({});
    awaitTask(controller->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
    bench::waitFor([&] { return controller->itemCount() == 0; }, 10000);
    if (tiles)
        runScript(view, map);
    const std::vector<double> emptyFrames = runScript(view, map);
    const auto empty = figures(emptyFrames);

    std::printf("home_map_bench: %d items on the map (missions and pins within 10 km)%s%s\n", items,
                tiles ? ", tiles drawn" : "", parser.isSet(tourOption) ? ", the first-run tour shown" : "");
    std::printf("  loaded map: median %.2f ms, p95 %.2f ms\n", loaded.median, loaded.p95);
    std::printf("  empty map:  median %.2f ms, p95 %.2f ms\n", empty.median, empty.p95);
    // The script's two parts apart: pans move what is drawn, zooms draw it again at a new size.
    for (const auto &[name, frames] : {std::pair{"loaded", &loadedFrames}, std::pair{"empty", &emptyFrames}}) {
        const auto pan = figures({frames->begin(), frames->begin() + panSteps});
        const auto zoom = figures({frames->begin() + panSteps, frames->end()});
        std::printf("  %s: pan median %.2f / p95 %.2f ms, zoom median %.2f / p95 %.2f ms\n", name, pan.median, pan.p95,
                    zoom.median, zoom.p95);
    }
    std::printf("  ratio p95 loaded/empty: %.2f, median: %.2f\n", loaded.p95 / std::max(0.01, empty.p95),
                loaded.median / std::max(0.01, empty.median));
    return 0;
}
