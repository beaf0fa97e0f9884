// SPDX-License-Identifier: MIT
#pragma once

#include "engine/method_channel.h"

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QQuickView;
class QWindow;

namespace engine {

// Where the engine finds what it runs: the asset folder, the ICU data file
// and the application library, plus the arguments handed to the entry.
struct Project {
    QString assetsPath;
    QString icuDataPath;
    QString applicationLibraryPath;
    QStringList entrypointArguments;

    // The standard layout: data/ beside the executable.
    static Project besideExecutable(const QString &executableDir);
};

// Whether an OpenGL renderer name is a rasteriser on the processor (llvmpipe, softpipe, swrast).
bool isSoftwareGlRenderer(const QString &renderer);
// Whether `deviceRoot` (normally "/dev") holds a device a GPU draws with: a DRM render node or an
// NVIDIA device. Without one, OpenGL can only be drawn by the processor. Always true off Linux.
bool hasGpuDevice(const QString &deviceRoot);
// Called before the first Qt Quick window: where OpenGL would be drawn by the processor, Qt Quick
// draws with its own software renderer instead, which repaints only what changed (a pulsing pin
// costs its few pixels, not the whole window). An explicit QT_QUICK_BACKEND or QSG_RHI_BACKEND
// wins. Without a GPU device it decides without opening OpenGL at all; otherwise it asks the
// OpenGL driver. Returns the OpenGL renderer name it found (empty when it did not look).
QString chooseSceneGraphBackend();
// Called before the application object: where no GPU can draw, the software renderer at once (no
// OpenGL probe later, no OpenGL at start). Otherwise Qt::AA_ShareOpenGLContexts is set, which the
// web views need; drawn in software, they make the shared context when the first one opens.
void prepareGraphics();

// What a plug-in sees of the engine: named channels and a destruction callback.
class PluginRegistrar {
public:
    explicit PluginRegistrar(QString pluginName) : m_pluginName(std::move(pluginName)) {}
    ~PluginRegistrar();

    const QString &pluginName() const { return m_pluginName; }
    MethodChannel *channel(const QString &name);
    void setDestructionHandler(std::function<void()> handler) { m_onDestroy = std::move(handler); }

    // Top-level window messages go to the plug-ins before the engine's own handling.
    using WindowMessageHandler
        = std::function<bool(unsigned message, quintptr wparam, qintptr lparam, qintptr *result)>;
    int addWindowMessageHandler(WindowMessageHandler handler);
    void removeWindowMessageHandler(int id);
    bool handleWindowMessage(unsigned message, quintptr wparam, qintptr lparam, qintptr *result);

private:
    QString m_pluginName;
    std::map<QString, std::unique_ptr<MethodChannel>> m_channels;
    std::map<int, WindowMessageHandler> m_messageHandlers;
    int m_nextHandlerId = 1;
    std::function<void()> m_onDestroy;
};

class Engine {
public:
    explicit Engine(Project project);
    ~Engine();

    const Project &project() const { return m_project; }
    QString errorString() const { return m_error; }

    // Loads the application library and calls its entry with `view`.
    bool run(QQuickView *view);
    bool isRunning() const { return m_running; }

    PluginRegistrar *registrarForPlugin(const QString &pluginName);
    std::vector<QString> registeredPlugins() const { return m_registrationOrder; }
    void reloadSystemFonts();
    // Lets plug-ins look at a top-level window message first; true when one handled it.
    bool handleTopLevelWindowMessage(unsigned message, quintptr wparam, qintptr lparam, qintptr *result);

private:
    Project m_project;
    QLibrary m_library;
    QString m_error;
    bool m_running = false;
    std::map<QString, std::unique_ptr<PluginRegistrar>> m_registrars;
    std::vector<QString> m_registrationOrder;
};

// A view of a pixel size that hosts the engine's output in a native window.
class ViewController {
public:
    ViewController(int width, int height, std::unique_ptr<Engine> engine);
    ~ViewController();

    bool isValid() const { return m_valid; }
    QString errorString() const;
    Engine *engine() const { return m_engine.get(); }
    QWindow *nativeWindow() const;
    QQuickView *view() const { return m_view.get(); }
    // The host's window that the view is shown in, or null.
    QWindow *hostWindow() const { return m_host.get(); }
    // Makes the view a child of the native window `parent` and shows it there.
    bool showInWindow(WId parent);

    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();
    int monitorDpi() const;

private:
    std::unique_ptr<Engine> m_engine;
    // The host's window, wrapped; dropping the wrapper leaves the native window alone.
    std::unique_ptr<QWindow> m_host;
    std::unique_ptr<QQuickView> m_view;
    bool m_valid = false;
};

} // namespace engine
