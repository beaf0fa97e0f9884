// SPDX-License-Identifier: MIT
// The idle desktop home map: the whole client against the seeded test back end, signed out
// (public missions, pulsing pins), the window shown and left alone. Prints the frames drawn a
// second and the processor time of the whole process, first with the pins, then with no pin
// type selected (nothing pulses).
//
// The scene graph is chosen as the client's host chooses it (the software renderer where OpenGL
// would be drawn by the processor, as under Xvfb).
//
//   xvfb-run -a -s "-screen 0 1400x900x24" build/bin/bench/home_map_idle [--seconds N] [--width PX]
#include "../bench_support.h"
#include "app/scope_root.h"
#include "apps/client/home/map/home_map_controller.h"
#include "apps/client/home/map/home_pins_store.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/scope/user_scope.h"
#include "engine/engine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <ctime>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Idle {
    double framesPerSecond = 0;
    double cores = 0;
};

Idle measure(QQuickView &view, int seconds)
{
    int frames = 0;
    const auto c = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { ++frames; });
    const double cpu0 = processSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(seconds * 1000);
    const double elapsed = double(wall.elapsed()) / 1000.0;
    QObject::disconnect(c);
    return {frames / elapsed, (processSeconds() - cpu0) / elapsed};
}

} // namespace

int main(int argc, char **argv)
{
    // --help answers without a display.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Frames a second and processor time of the idle home map, with and without pins."));
    parser.addHelpOption();
    QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Seconds a measure"),
                                     QStringLiteral("n"), QStringLiteral("10"));
    QCommandLineOption widthOption(QStringLiteral("width"),
                                   QStringLiteral("Window width (1280; 400 is the phone layout)"), QStringLiteral("px"),
                                   QStringLiteral("1280"));
    parser.addOption(secondsOption);
    parser.addOption(widthOption);
    parser.process(app);
    const int seconds = qMax(1, parser.value(secondsOption).toInt());
    e2e::StartOptions options;
    options.size.setWidth(qMax(360, parser.value(widthOption).toInt()));
    const QString renderer = engine::chooseSceneGraphBackend();

    e2e::ClientHarness client;
    if (!client.prepare({QStringLiteral("home-idle"), e2e::backendMapSettings()}) || !client.start(options)) {
        std::fprintf(stderr, "home_map_idle: %s\n", qPrintable(client.error()));
        return 1;
    }
    QQuickView &view = *client.view();
    HomeMapController *controller = nullptr;
    const bool ready = QTest::qWaitFor(
        [&] {
            QQuickItem *page = nullptr;
            for (const char *name : {"homePageDesktop", "homePageTablet", "homePageMobile"}) {
                if (!page)
                    page = client.item(QString::fromLatin1(name));
            }
            controller = page ? page->property("controller").value<HomeMapController *>() : nullptr;
            return controller && controller->hasAnimatedPins();
        },
        60000);
    if (!ready) {
        std::fprintf(stderr, "home_map_idle: no pulsing pins on the home map\n");
        return 1;
    }
    QQuickItem *pulse
        = e2e::findVisible(view.contentItem(), [](QQuickItem *i) { return i->inherits("PinAnimationGate"); });
    QTest::qWait(3000); // the start's own work settles
    const Idle pulsing = measure(view, seconds);
    const double resident = bench::residentMiB(false);

    if (HomePinsStore *missions = ScopeRoot::current<HomePinsStore>())
        missions->pinTypesChosen({});
    awaitTask(controller->fetchPinsAndMissions(GeoPoint{36.78287, 3.06879}, 10000));
    (void)QTest::qWaitFor([&] { return !controller->hasAnimatedPins(); }, 10000);
    QTest::qWait(1000);
    const Idle still = measure(view, seconds);

    std::printf("home_map_idle: %d s each, window %dx%d, pulse step %d ms, scene graph \"%s\" (OpenGL: %s)\n", seconds,
                view.width(), view.height(), pulse ? pulse->property("frameInterval").toInt() : -1,
                qPrintable(QQuickWindow::sceneGraphBackend()), qPrintable(renderer.isEmpty() ? "-" : renderer));
    std::printf("  pulsing pins: %.1f frames/s, %.2f cores\n", pulsing.framesPerSecond, pulsing.cores);
    std::printf("  no pins:      %.1f frames/s, %.2f cores\n", still.framesPerSecond, still.cores);
    std::printf("  resident memory with the pins shown: %.1f MiB\n", resident);
    return 0;
}
