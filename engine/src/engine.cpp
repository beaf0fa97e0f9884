// SPDX-License-Identifier: MIT
#include "engine/engine.h"
#include "engine/app_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QScreen>
#include <QThread>
#include <QTimer>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace engine {

Project Project::besideExecutable(const QString &executableDir)
{
    const QDir dir(executableDir);
    Project p;
    p.assetsPath = dir.filePath(QStringLiteral("data/assets"));
    p.icuDataPath = dir.filePath(QStringLiteral("data/icudtl.dat"));
#ifdef _WIN32
    // The build writes the library under this name on Windows too (see client/CMakeLists.txt).
    p.applicationLibraryPath = dir.filePath(QStringLiteral("data/app.so"));
#else
    p.applicationLibraryPath = dir.filePath(QStringLiteral("data/libapp.so"));
#endif
    return p;
}

bool isSoftwareGlRenderer(const QString &renderer)
{
    for (const char *name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool hasGpuDevice(const QString &deviceRoot)
{
#ifdef Q_OS_LINUX
    // Device nodes are neither files nor folders to QDir: System lists them.
    const auto filters = QDir::Files | QDir::System;
    const QDir root(deviceRoot);
    return !QDir(root.filePath(QStringLiteral("dri"))).entryList({QStringLiteral("renderD*")}, filters).isEmpty()
        || !root.entryList({QStringLiteral("nvidia[0-9]*")}, filters).isEmpty();
#else
    Q_UNUSED(deviceRoot);
    return true;
#endif
}

namespace {

bool sceneGraphBackendExplicit()
{
    // The software backend leaves graphicsApi() at its OpenGL default: the backend name tells.
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")
        || !QQuickWindow::sceneGraphBackend().isEmpty() || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL;
}

} // namespace

QString chooseSceneGraphBackend()
{
    if (sceneGraphBackendExplicit())
        return QString();
    if (!hasGpuDevice(QStringLiteral("/dev"))) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return QString();
    }
    // The scene graph would open the same driver a moment later, so the probe costs little more
    // than its own context.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return QString();
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    if (isSoftwareGlRenderer(renderer))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return renderer;
}

void prepareGraphics()
{
    // Drawn in software, the application object makes no shared OpenGL context: it would load the
    // OpenGL driver at every start. The web views get theirs when the first one is made.
    if (!sceneGraphBackendExplicit() && !hasGpuDevice(QStringLiteral("/dev"))) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

PluginRegistrar::~PluginRegistrar()
{
    if (m_onDestroy)
        m_onDestroy();
}

MethodChannel *PluginRegistrar::channel(const QString &name)
{
    auto &slot = m_channels[name];
    if (!slot)
        slot = std::make_unique<MethodChannel>(name);
    return slot.get();
}

int PluginRegistrar::addWindowMessageHandler(WindowMessageHandler handler)
{
    const int id = m_nextHandlerId++;
    m_messageHandlers.emplace(id, std::move(handler));
    return id;
}

void PluginRegistrar::removeWindowMessageHandler(int id)
{
    m_messageHandlers.erase(id);
}

bool PluginRegistrar::handleWindowMessage(unsigned message, quintptr wparam, qintptr lparam, qintptr *result)
{
    for (auto &[id, handler] : m_messageHandlers) {
        if (handler(message, wparam, lparam, result))
            return true;
    }
    return false;
}

Engine::Engine(Project project) : m_project(std::move(project)) {}

Engine::~Engine()
{
    // Plug-ins go first (in reverse order of registration), then the library.
    for (auto it = m_registrationOrder.rbegin(); it != m_registrationOrder.rend(); ++it)
        m_registrars.erase(*it);
}

bool Engine::run(QQuickView *view)
{
    if (m_running)
        return true;
    if (!QFileInfo::exists(m_project.applicationLibraryPath)) {
        m_error = QStringLiteral("Application library not found: %1").arg(m_project.applicationLibraryPath);
        return false;
    }
    m_library.setFileName(m_project.applicationLibraryPath);
    if (!m_library.load()) {
        m_error = QStringLiteral("Cannot load application library %1: %2")
                      .arg(m_project.applicationLibraryPath, m_library.errorString());
        return false;
    }
    auto entry = reinterpret_cast<TaskloraAppMainFunction>(m_library.resolve(TASKLORA_APP_MAIN_SYMBOL));
    if (!entry) {
        m_error = QStringLiteral("Application library %1 has no entry point %2")
                      .arg(m_project.applicationLibraryPath, QLatin1String(TASKLORA_APP_MAIN_SYMBOL));
        return false;
    }

    std::vector<QByteArray> argStorage;
    argStorage.reserve(m_project.entrypointArguments.size() + 1);
    argStorage.push_back(QCoreApplication::applicationFilePath().toUtf8());
    for (const QString &a : m_project.entrypointArguments)
        argStorage.push_back(a.toUtf8());
    std::vector<char *> argv;
    for (auto &a : argStorage)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    TaskloraAppEntry e{int(argStorage.size()), argv.data(), view, &m_project.assetsPath};
    const int rc = entry(&e);
    if (rc != 0) {
        m_error = QStringLiteral("Application entry failed with code %1").arg(rc);
        return false;
    }
    m_running = true;
    return true;
}

PluginRegistrar *Engine::registrarForPlugin(const QString &pluginName)
{
    auto &slot = m_registrars[pluginName];
    if (!slot) {
        slot = std::make_unique<PluginRegistrar>(pluginName);
        m_registrationOrder.push_back(pluginName);
    }
    return slot.get();
}

void Engine::reloadSystemFonts()
{
    // Qt reads the system fonts when asked for a family list; nothing is cached on our side.
    (void)QFontDatabase::families();
}

bool Engine::handleTopLevelWindowMessage(unsigned message, quintptr wparam, qintptr lparam, qintptr *result)
{
    for (const QString &name : m_registrationOrder) {
        if (m_registrars[name]->handleWindowMessage(message, wparam, lparam, result))
            return true;
    }
    return false;
}

ViewController::ViewController(int width, int height, std::unique_ptr<Engine> engine) : m_engine(std::move(engine))
{
    if (!m_engine || width <= 0 || height <= 0)
        return;
    chooseSceneGraphBackend();
    m_view = std::make_unique<QQuickView>();
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(width, height);
    m_valid = m_engine->run(m_view.get());
}

ViewController::~ViewController()
{
    // The view's QML refers to objects of the application library: drop it first. It is
    // also a child of the host's wrapper, which must not delete it a second time.
    m_view.reset();
    m_host.reset();
    m_engine.reset();
}

bool ViewController::showInWindow(WId parent)
{
    if (!m_view || !parent)
        return false;
    if (!m_host || m_host->winId() != parent) {
        std::unique_ptr<QWindow> host(QWindow::fromWinId(parent));
        if (!host)
            return false;
        m_view->setParent(host.get());
        m_host = std::move(host);
    }
    // A child window is drawn only once Qt shows it; the host then reveals its own window
    // after the first frame.
    m_view->setPosition(0, 0);
    m_view->show();
    return true;
}

QString ViewController::errorString() const
{
    if (!m_engine)
        return QStringLiteral("No engine");
    return m_engine->errorString();
}

QWindow *ViewController::nativeWindow() const
{
    return m_view.get();
}

void ViewController::setNextFrameCallback(std::function<void()> callback)
{
    if (!m_view || !callback)
        return;
#ifdef _WIN32
    // A child of a hidden window gets no paint messages, so Qt would never draw the frame
    // that the host waits for before it shows that window: run the callback as soon as the
    // event loop turns, and the first frame follows the host's reveal.
    if (m_host && !IsWindowVisible(reinterpret_cast<HWND>(m_host->winId()))) {
        QTimer::singleShot(0, m_view.get(), std::move(callback));
        return;
    }
#endif
    QQuickView *view = m_view.get();
    // At the swap itself when the window's thread draws (the software renderer): queued, it
    // waited behind whatever the event loop held, often the drawing of the next frame. A render
    // thread hands it over to the window's thread.
    QObject::connect(
        view, &QQuickWindow::frameSwapped, view,
        [view, callback = std::move(callback)]() mutable {
            if (QThread::currentThread() == view->thread())
                callback();
            else
                QMetaObject::invokeMethod(view, std::move(callback), Qt::QueuedConnection);
        },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
}

void ViewController::forceRedraw()
{
    if (m_view)
        m_view->update();
}

int ViewController::monitorDpi() const
{
    const QScreen *screen = m_view ? m_view->screen() : nullptr;
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

} // namespace engine
