// SPDX-License-Identifier: MIT
// Frame times of the home map: the whole client (ClientApplication) against the test back end
// seeded with 5,000 missions and 1,000 pins around Algiers, shown offscreen; a scripted pan of
// 60 steps, then a zoom from 11 to 15. The same script runs on an empty map (no type selected)
// and the tool prints the median and 95th percentile of both and their ratio.
// The map is drawn as users see it, with the test back end's tiles (each script runs once
// unmeasured first, so that the measured run draws tiles already fetched); the same scripts
// then run without tiles, the map's own work alone, and are printed after (`--no-tiles`: those
// only).
// A load holds one page of missions and one of pins (1,000 each at most); `--items N` tops the
// loaded list up (or cuts it) to N items in the client's store, copies of the loaded ones
// spread over the same area, so that the map can be measured with more than two pages hold.
// `--width W` shows the window W px wide (1280 by default; the layout follows the width).
// The guided tours count as seen unless `--tour` shows the first-run tour's card over the map.
// Beside the frame times, the window's own work a frame, pan and zoom apart (the camera move and
// its layouts, then the frame's synchronising and drawing), which a busy machine lengthens less.
// `--shots DIR` measures nothing: it saves the window's picture at the default view and at rest
// at zooms 13 to 15 (and one step into a moving zoom), with the pins' pulse held still, so that
// two builds' pictures can be compared pixel by pixel.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench/home_map_bench [--missions N] [--pins N] [--items N] [--no-tiles]
//                                                            [--width W] [--tour] [--each-frame] [--shots DIR]
#include "../bench_support.h"
#include "app/scope_root.h"
#include "apps/client/home/map/home_map_controller.h"
#include "apps/client/home/map/home_pins_store.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "home_map_seed.h"
#include "map/tile_map.h"
#include "model/geolocation.h"
#include "test_backend.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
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

// The window's own work of each frame: the camera move with the layouts it runs, then the
// frame's synchronising and drawing, without Qt's wait before a requested frame nor the idle
// event loop between. Other programs on a busy machine lengthen it far less than the frame time.
std::vector<double> *workTimes = nullptr;
// With --each-frame: every measured frame's time, move and drawing apart, on standard error.
bool eachFrame = false;

// One step: move the camera, then the time until the window has drawn the next frame.
double frameAfter(QQuickView &view, const std::function<void()> &step)
{
    bool swapped = false;
    QElapsedTimer drawing;
    double drawnMs = 0;
    auto c = QObject::connect(&view, &QQuickWindow::afterRendering, [&] {
        if (!swapped && drawing.isValid())
            drawnMs = double(drawing.nsecsElapsed()) / 1e6;
        swapped = true;
    });
    auto s = QObject::connect(&view, &QQuickWindow::beforeSynchronizing, [&] {
        if (!swapped)
            drawing.start();
    });
    // When the frame began (before its items are polished): what came before was the event loop.
    QElapsedTimer t;
    double beganMs = -1;
    auto b = QObject::connect(&view, &QQuickWindow::beforeFrameBegin, [&] {
        if (!swapped && beganMs < 0)
            beganMs = double(t.nsecsElapsed()) / 1e6;
    });
    t.start();
    step();
    const double movedMs = double(t.nsecsElapsed()) / 1e6;
    bench::waitFor([&] { return swapped; }, 2000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (workTimes) {
        workTimes->push_back(movedMs + drawnMs);
        if (eachFrame)
            std::fprintf(stderr, "frame %zu: %.2f ms, move %.2f ms, frame begun at %.2f ms, drawing %.2f ms\n",
                         workTimes->size() - 1, ms, movedMs, beganMs, drawnMs);
    }
    QObject::disconnect(c);
    QObject::disconnect(s);
    QObject::disconnect(b);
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

// The scripted session: 60 pan steps of 40 px, then 40 zoom steps from 11 to 15. With
// `fetchTiles`, each step waits for its tiles: a step taken before they came would cancel them.
std::vector<double> runScript(QQuickView &view, TileMap *map, bool fetchTiles = false)
{
    const auto tilesCame = [&] {
        if (fetchTiles)
            bench::waitFor([&] { return map->pendingTileCount() == 0; }, 5000);
    };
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
        tilesCame();
    }
    for (int i = 1; i <= 40; ++i) {
        frames.push_back(frameAfter(view, [&] { map->moveTo(start.latitude, start.longitude, 11 + 0.1 * i); }));
        tilesCame();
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

// The figures of one map (loaded or empty) drawn one way (with or without tiles).
struct Run {
    std::vector<double> frames;
    std::vector<double> workTimes;
    Figures all;
};

Run measured(QQuickView &view, TileMap *map, bool warmUp)
{
    // Tiles are fetched and decoded during a first pass, as a user's map has them: every step's,
    // also where a busy frame would have let the next step cancel them (the loaded map's frames
    // being the longer, its measured run then fetched those levels again, the empty map's not).
    if (warmUp) {
        runScript(view, map, true);
        bench::waitFor([&] { return map->pendingTileCount() == 0; }, 10000);
    }
    Run run;
    workTimes = &run.workTimes;
    run.frames = runScript(view, map);
    workTimes = nullptr;
    run.all = figures(run.frames);
    return run;
}

void print(const char *title, const Run &loaded, const Run &empty)
{
    std::printf(" %s\n", title);
    std::printf("  loaded map: median %.2f ms, p95 %.2f ms\n", loaded.all.median, loaded.all.p95);
    std::printf("  empty map:  median %.2f ms, p95 %.2f ms\n", empty.all.median, empty.all.p95);
    // The script's two parts apart: pans move what is drawn, zooms draw it again at a new size.
    for (const auto &[name, run] : {std::pair{"loaded", &loaded}, std::pair{"empty", &empty}}) {
        const auto pan = figures({run->frames.begin(), run->frames.begin() + panSteps});
        const auto zoom = figures({run->frames.begin() + panSteps, run->frames.end()});
        std::printf("  %s: pan median %.2f / p95 %.2f ms, zoom median %.2f / p95 %.2f ms\n", name, pan.median, pan.p95,
                    zoom.median, zoom.p95);
        const auto &work = run->workTimes;
        const auto panWork = figures({work.begin(), work.begin() + panSteps});
        const auto zoomWork = figures({work.begin() + panSteps, work.end()});
        std::printf("  %s, the window's own work a frame: pan median %.2f / p95 %.2f ms, zoom median %.2f / p95 %.2f "
                    "ms\n",
                    name, panWork.median, panWork.p95, zoomWork.median, zoomWork.p95);
    }
    std::printf("  ratio p95 loaded/empty: %.2f, median: %.2f\n", loaded.all.p95 / std::max(0.01, empty.all.p95),
                loaded.all.median / std::max(0.01, empty.all.median));
    const auto zoomOf = [](const Run &run) { return figures({run.frames.begin() + panSteps, run.frames.end()}); };
    std::printf("  ratio zoom frames' p95 loaded/empty: %.2f\n",
                zoomOf(loaded).p95 / std::max(0.01, zoomOf(empty).p95));
}

// The window's pictures at fixed views into `dir`; false when one could not be saved.
bool saveShots(QQuickView &view, TileMap *map, const QString &dir)
{
    if (!QDir().mkpath(dir))
        return false;
    // The pulse held still: a picture must not depend on when it was taken.
    if (QQuickItem *layer
        = e2e::findVisible(view.contentItem(), [](QQuickItem *i) { return i->inherits("MapMarkerLayer"); }))
        QQmlProperty::write(layer, QStringLiteral("pulse"), 0.5);
    const auto settle = [&] {
        bench::waitFor([&] { return map->pendingTileCount() == 0; }, 5000);
        // Past the map's settle time: smooth tiles, the rested zoom's clusters.
        bench::waitFor([] { return false; }, 600);
    };
    const auto save = [&](const QString &name) {
        return view.grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    };
    settle();
    bool ok = save(QStringLiteral("default"));
    const GeoPoint start{36.78287, 3.06879};
    for (const double zoom : {13.0, 13.5, 14.0, 14.5, 15.0}) {
        map->moveTo(start.latitude, start.longitude, zoom);
        settle();
        ok = save(QStringLiteral("zoom-%1").arg(zoom, 0, 'f', 1)) && ok;
    }
    // Steps of a moving zoom show the nearest whole level's clusters, scaled.
    for (const double zoom : {13.7, 13.8, 13.9}) {
        map->moveTo(start.latitude, start.longitude, zoom);
        bench::waitFor([&] { return map->pendingTileCount() == 0; }, 5000);
    }
    return save(QStringLiteral("moving-13.9")) && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Frame times of the home map with many missions and pins, against an empty map."));
    parser.addHelpOption();
    QCommandLineOption missionsOption(QStringLiteral("missions"), QStringLiteral("Missions"), QStringLiteral("n"),
                                      QStringLiteral("5000"));
    QCommandLineOption pinsOption(QStringLiteral("pins"), QStringLiteral("Pins"), QStringLiteral("n"),
                                  QStringLiteral("1000"));
    QCommandLineOption itemsOption(QStringLiteral("items"),
                                   QStringLiteral("Items on the map (0: what the loaded pages hold)"),
                                   QStringLiteral("n"), QStringLiteral("0"));
    QCommandLineOption noTilesOption(QStringLiteral("no-tiles"),
                                     QStringLiteral("Measure the map without tiles only (its own work)"));
    QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("Window width"), QStringLiteral("px"),
                                   QStringLiteral("1280"));
    QCommandLineOption tourOption(QStringLiteral("tour"),
                                  QStringLiteral("Show the first-run tour's card over the map, as at a first start"));
    parser.addOption(noTilesOption);
    parser.addOption(widthOption);
    parser.addOption(tourOption);
    parser.addOption(missionsOption);
    parser.addOption(pinsOption);
    parser.addOption(itemsOption);
    QCommandLineOption eachFrameOption(QStringLiteral("each-frame"),
                                       QStringLiteral("Print every measured frame's times on standard error"));
    parser.addOption(eachFrameOption);
    QCommandLineOption shotsOption(QStringLiteral("shots"),
                                   QStringLiteral("Save the window's pictures at fixed views into a folder, and quit"),
                                   QStringLiteral("dir"));
    parser.addOption(shotsOption);
    parser.process(app);
    eachFrame = parser.isSet(eachFrameOption);

    e2e::ClientHarness client;
    const bool tiles = !parser.isSet(noTilesOption);
    if (!client.prepare(
            {QStringLiteral("home-bench"), {QStringLiteral("tileServer=%1"), QStringLiteral("geocodingServer=%1")}})) {
        std::fprintf(stderr, "home_map_bench: %s\n", qPrintable(client.error()));
        return 1;
    }
    testbackend::addHomeMapData(client.backend().data(), parser.value(missionsOption).toInt(),
                                parser.value(pinsOption).toInt(), 9000);
    e2e::StartOptions options;
    options.toursSeen = !parser.isSet(tourOption);
    options.size = QSize(parser.value(widthOption).toInt(), 800);
    if (!client.start(options)) {
        std::fprintf(stderr, "home_map_bench: %s\n", qPrintable(client.error()));
        return 1;
    }
    QQuickView &view = *client.view();

    HomeMapController *controller = nullptr;
    QQuickItem *page = nullptr;
    const bool ready = bench::waitFor(
        [&] {
            page = e2e::findVisible(view.contentItem(), [](QQuickItem *item) {
                return item->objectName().startsWith(QLatin1String("homePage"));
            });
            controller = page ? page->property("controller").value<HomeMapController *>() : nullptr;
            return controller && controller->itemCount() > 0;
        },
        60000);
    TileMap *map = page ? findMap(page) : nullptr;
    if (!ready || !map) {
        std::fprintf(stderr, "home_map_bench: the home map did not load\n");
        return 1;
    }
    const QString tileServer = map->tileServer();
    // No server: no tile is asked for, none is awaited.
    const auto drawTiles = [&](bool on) { map->setTileServer(on ? tileServer : QString()); };
    const int wanted = parser.value(itemsOption).toInt();
    HomePinsStore *store = ScopeRoot::current<HomePinsStore>();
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
    if (parser.isSet(shotsOption)) {
        if (!tiles)
            drawTiles(false);
        if (!saveShots(view, map, parser.value(shotsOption))) {
            std::fprintf(stderr, "home_map_bench: the pictures could not be saved\n");
            return 1;
        }
        std::printf("home_map_bench: %d items, pictures in %s\n", items, qPrintable(parser.value(shotsOption)));
        return 0;
    }

    Run loadedTiles, loadedBare;
    if (tiles)
        loadedTiles = measured(view, map, true);
    drawTiles(false);
    loadedBare = measured(view, map, false);
    if (controller->itemCount() != items) {
        std::fprintf(stderr, "home_map_bench: the map reloaded during the run\n");
        return 1;
    }

    if (store)
        store->pinTypesChosen({});
    awaitTask(controller->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
    bench::waitFor([&] { return controller->itemCount() == 0; }, 10000);
    Run emptyTiles, emptyBare;
    if (tiles) {
        drawTiles(true);
        emptyTiles = measured(view, map, true);
        drawTiles(false);
    }
    emptyBare = measured(view, map, false);

    const bool software = view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    std::printf("home_map_bench: %d items on the map (missions and pins within 10 km), %s, %d px wide, %s%s\n", items,
                qPrintable(page->objectName()), view.width(), software ? "software renderer" : "OpenGL",
                parser.isSet(tourOption) ? ", the first-run tour shown" : "");
    if (tiles)
        print("with the back end's tiles (the map users see):", loadedTiles, emptyTiles);
    print("without tiles (the map's own work):", loadedBare, emptyBare);
    return 0;
}
