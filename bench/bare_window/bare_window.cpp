// SPDX-License-Identifier: MIT
// A bare Qt Quick Controls window of the client's size with one button, and nothing else: what
// any Qt Quick program costs on this machine. Like the client, it quits after its first frame
// when TASKLORA_QUIT_AFTER_FIRST_FRAME is set, so that both can be timed as whole processes.
//
//   build/bin/bench/bare_window [--width N] [--height N]
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // --help answers without a display.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A bare Qt Quick Controls window, the yardstick of the client."));
    parser.addHelpOption();
    QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("Window width"), QStringLiteral("px"),
                                   QStringLiteral("1280"));
    QCommandLineOption heightOption(QStringLiteral("height"), QStringLiteral("Window height"), QStringLiteral("px"),
                                    QStringLiteral("720"));
    parser.addOption(widthOption);
    parser.addOption(heightOption);
    parser.process(app);

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("width"), parser.value(widthOption).toInt()},
                                 {QStringLiteral("height"), parser.value(heightOption).toInt()}});
    engine.loadData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\n"
                                      "ApplicationWindow { visible: true; title: \"bare\"\n"
                                      "  Button { anchors.centerIn: parent; text: \"Start\" } }\n"));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects()[0]);
    if (!window)
        return 1;
    const bool quit = qEnvironmentVariableIsSet("TASKLORA_QUIT_AFTER_FIRST_FRAME");
    // Printed at the swap, as the client's host does.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, quit] {
            std::printf("bare_window: first frame\n");
            std::fflush(stdout);
            if (quit)
                QTimer::singleShot(0, window, &QWindow::close);
        },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    return app.exec();
}
