// SPDX-License-Identifier: MIT
// The local test back end as a program, for the demo run and manual checks.
#include "api_routes.h"
#include "home_map_seed.h"
#include "test_backend.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

// Runs the back end as a process of its own: it reads the options, loads the seed, adds the home
// map places, installs the routes, starts listening and then serves from the event loop. The seed
// goes in before addHomeMapData, which takes its centre and users from it. An invalid port or an
// unusable seed ends the program with 2, a failed start with 1. Errors go to standard error,
// leaving standard output to the address line.
int main(int argc, char *argv[])
{
    // Tiles are drawn with QPainter, which needs a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this line, since the constructor loads the
    // platform plugin; a value set by the caller is kept.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tasklora-test-backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tasklora local test back end (in memory, seeded)"));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on (127.0.0.1); 0 picks a free one. The first "
                                                 "line on standard output names the address listened on."),
                                  QStringLiteral("port"), QStringLiteral("5000"));
    QCommandLineOption homeMapOption(
        QStringLiteral("home-map-items"),
        QStringLiteral("Missions and pins added around Algiers for the home map (missions,pins)."),
        QStringLiteral("counts"), QStringLiteral("45,18"));
    QCommandLineOption seedOption(QStringLiteral("seed"),
                                  QStringLiteral("Seed file (JSON) instead of the built-in one."),
                                  QStringLiteral("file"));
    QCommandLineOption ownerOnlyOption(
        QStringLiteral("owner-only"),
        QStringLiteral("Serve only connections of processes of the user running the back end (Linux)."));
    parser.addOption(portOption);
    parser.addOption(ownerOnlyOption);
    parser.addOption(seedOption);
    parser.addOption(homeMapOption);
    parser.process(app);

    bool okPort = false;
    const uint port = parser.value(portOption).toUInt(&okPort);
    // Without the upper limit 65536 would become 0 in the cast to 16 bits and silently pick a free
    // port.
    if (!okPort || port > 65535) {
        std::fprintf(stderr, "tasklora-test-backend: invalid port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    // The built-in seed is opened here and not through builtInSeed, so a failed read is reported
    // instead of turning into an empty object.
    QFile seed(parser.isSet(seedOption) ? parser.value(seedOption) : QStringLiteral(":/testbackend/seed/seed.json"));
    if (!seed.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tasklora-test-backend: cannot read seed %s\n", qPrintable(seed.fileName()));
        return 2;
    }

    testbackend::TestBackend backend;
    try {
        backend.loadSeed(seed.readAll());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tasklora-test-backend: bad seed: %s\n", e.what());
        return 2;
    }
    // Enough places for the home map to show clusters at zoom 11 and single pins at zoom 15;
    // tests start from the plain seed.
    const QStringList counts = parser.value(homeMapOption).split(QLatin1Char(','));
    // Anything but two parts adds no places, and a part that is not a number counts as 0: "x,18"
    // adds 18 pins and no missions.
    if (counts.size() == 2)
        testbackend::addHomeMapData(backend.data(), counts.at(0).toInt(), counts.at(1).toInt());
    testbackend::installApiRoutes(backend);
    backend.setOwnerOnly(parser.isSet(ownerOnlyOption));
    if (backend.start(quint16(port)) == 0) {
        std::fprintf(stderr, "tasklora-test-backend: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("tasklora-test-backend listening on %s\n", qPrintable(backend.baseUrl()));
    // Output to a pipe is buffered and exec does not return while serving, so without the flush a
    // program waiting for the address might not see it.
    std::fflush(stdout);
    return app.exec();
}
