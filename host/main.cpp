// SPDX-License-Identifier: MIT
// Portable entry of the host program: a Qt window hosting the engine's view.
#include "engine/engine.h"
#include "plugin_registrant.h"
#include "windows/version.h"

#include <QApplication>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Before the app object: the renderer where no GPU can draw, and the OpenGL context sharing
    // the web views need.
    engine::prepareGraphics();
    QApplication app(argc, argv);
    // What the Windows build reads from its version resource.
    QCoreApplication::setApplicationName(QStringLiteral(TASKLORA_PRODUCT_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(TASKLORA_VERSION_TEXT));
    // Ties the window to the installed desktop entry (its name and icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.tasklora.client"));

    engine::Project project = engine::Project::besideExecutable(QCoreApplication::applicationDirPath());
    project.entrypointArguments = QCoreApplication::arguments().mid(1);

    engine::ViewController controller(1280, 720, std::make_unique<engine::Engine>(project));
    if (!controller.isValid() || !controller.nativeWindow()) {
        std::fprintf(stderr, "tasklora: cannot create the view: %s\n", qPrintable(controller.errorString()));
        return 1;
    }
    // Once the engine and its view exist, before the first frame.
    RegisterNativePlugins(controller.engine());

    QWindow *window = controller.nativeWindow();
    window->setPosition(10, 10);
    const bool quitAfterFirstFrame = qEnvironmentVariableIsSet("TASKLORA_QUIT_AFTER_FIRST_FRAME");
    controller.setNextFrameCallback([window, quitAfterFirstFrame] {
        std::fprintf(stdout, "tasklora: first frame\n");
        std::fflush(stdout);
        if (quitAfterFirstFrame)
            QTimer::singleShot(0, window, [window] { window->close(); });
    });
    // A Qt window renders only once exposed, so it is shown now and the first
    // frame follows; on Windows the native host waits for the frame instead.
    window->show();
    return app.exec() == 0 ? 0 : 1;
}
