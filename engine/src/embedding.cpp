// SPDX-License-Identifier: MIT
#include "engine/embedding.h"
#include "engine/engine.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace engine::embedding {

namespace {

// Implements the plain C++ embedding interface on top of the Qt engine classes, converting
// strings, paths, values and window handles at the boundary. A host first creates a controller,
// which makes the Qt application if needed and starts the engine; the other host calls take that
// controller or its engine. Plug-ins work on a registrar obtained by name, and their method calls
// and replies are translated between `Value` and `QVariant` in both directions. Null handles are
// tolerated: such calls do nothing or return null, 0, false or no value.
QString resolved(const std::wstring &path)
{
    const QString p = QString::fromStdWString(path);
    // An empty path stays empty instead of turning into the executable's folder, and an absolute
    // path is returned as given.
    if (p.isEmpty() || !QDir::isRelativePath(p))
        return p;
    // With the executable in /opt/app, "data/assets" becomes "/opt/app/data/assets".
    return QDir(QCoreApplication::applicationDirPath()).filePath(QDir::fromNativeSeparators(p));
}

// A native host has no Qt application object of its own; the engine makes one
// that lives for the rest of the process.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than locals.
    static int argc = 1;
    static char name[] = "tasklora";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

QVariant toVariant(const Value &value)
{
    return std::visit(
        [](const auto &v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            // An empty value becomes an invalid QVariant, which `fromVariant` turns back into an
            // empty value.
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, std::string>)
                return QString::fromStdString(v);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return QVariant::fromValue(qint64(v));
            else
                return QVariant(v);
        },
        value);
}

// Narrows a QVariant to the five alternatives of `Value`: an int 7 arrives as a 64-bit 7 and a
// float 0.5 as a double. Any other type, such as a list or a map, becomes the empty value.
Value fromVariant(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return std::int64_t(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return v.toString().toStdString();
    default:
        return std::monostate{};
    }
}

} // namespace

ViewController *CreateViewController(int width, int height, const ProjectSettings &settings)
{
    // Must come first: `resolved` asks the application object for its folder, and the view needs a
    // QApplication.
    ensureApplication();
    Project project;
    project.assetsPath = resolved(settings.assetsPath);
    project.icuDataPath = resolved(settings.icuDataPath);
    project.applicationLibraryPath = resolved(settings.applicationLibraryPath);
    for (const std::string &a : settings.entrypointArguments)
        project.entrypointArguments.append(QString::fromStdString(a));
    // The constructor already runs the application's entry. A failed start still returns an
    // object, whose `isValid` is false, and the caller still has to destroy it.
    return new ViewController(width, height, std::make_unique<Engine>(std::move(project)));
}

void DestroyViewController(ViewController *controller)
{
    delete controller;
}

Engine *ControllerEngine(ViewController *controller)
{
    // A controller whose start failed still holds an engine, but it is hidden here so that callers
    // see null.
    return controller && controller->isValid() ? controller->engine() : nullptr;
}

NativeWindow ControllerViewWindow(ViewController *controller)
{
    if (!controller || !controller->isValid() || !controller->view())
        return 0;
    // `winId` creates the native window if the view has none yet.
    return NativeWindow(controller->view()->winId());
}

bool ShowViewInWindow(ViewController *controller, NativeWindow parent)
{
    if (!controller || !controller->isValid() || !parent)
        return false;
    return controller->showInWindow(WId(parent));
}

void SetNextFrameCallback(ViewController *controller, std::function<void()> callback)
{
    if (controller)
        controller->setNextFrameCallback(std::move(callback));
}

void ForceRedraw(ViewController *controller)
{
    if (controller)
        controller->forceRedraw();
}

std::optional<std::intptr_t> HandleTopLevelWindowMessage(ViewController *controller, NativeWindow,
                                                         std::uint32_t message, std::uintptr_t wparam,
                                                         std::intptr_t lparam)
{
    Engine *engine = ControllerEngine(controller);
    if (!engine)
        return std::nullopt;
    // Starts at 0, so a handler that reports the message as handled without setting a result
    // yields 0. The optional keeps that apart from a message nobody handled.
    qintptr result = 0;
    if (engine->handleTopLevelWindowMessage(message, quintptr(wparam), qintptr(lparam), &result))
        return std::intptr_t(result);
    return std::nullopt;
}

void ReloadSystemFonts(Engine *engine)
{
    if (engine)
        engine->reloadSystemFonts();
}

unsigned MonitorDpi(std::uintptr_t monitor)
{
#ifdef _WIN32
    // GetDpiForMonitor lives in shcore, which older systems lack.
    using GetDpiForMonitorFn = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        auto fn = reinterpret_cast<GetDpiForMonitorFn>(
            reinterpret_cast<void *>(GetProcAddress(shcore, "GetDpiForMonitor")));
        UINT x = 0, y = 0;
        // A missing function short-circuits to false. The call has to finish before the library is
        // released, because `fn` points into it.
        const bool ok = fn && SUCCEEDED(fn(reinterpret_cast<HMONITOR>(monitor), 0, &x, &y));
        FreeLibrary(shcore);
        if (ok && x > 0)
            return x;
    }
    return 96;
#else
    (void)monitor;
    // A screen can only be asked for when the application object is a GUI one; otherwise the cast
    // gives null and the result is 96.
    const QScreen *screen
        = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? unsigned(qRound(screen->logicalDotsPerInch())) : 96u;
#endif
}

void ResyncOutputStreams()
{
    // Qt's message handler writes through the C runtime's stderr on each call,
    // so a reopened stream is picked up without anything to flush here.
}

PluginRegistrar *RegistrarForPlugin(Engine *engine, const char *pluginName)
{
    if (!engine || !pluginName)
        return nullptr;
    // The first request for a name creates the registrar, and later ones return the same object.
    return engine->registrarForPlugin(QString::fromLatin1(pluginName));
}

void SetRegistrarDestructionHandler(PluginRegistrar *registrar, std::function<void(PluginRegistrar *)> handler)
{
    if (!registrar)
        return;
    // The registrar's own callback takes no argument, so the handle is captured and passed on. It
    // runs from the registrar's destructor, where the pointer serves as a key, as in the plug-in's
    // registrar table. Setting a handler again replaces the earlier one.
    registrar->setDestructionHandler([registrar, handler = std::move(handler)] {
        if (handler)
            handler(registrar);
    });
}

void SetMethodCallHandler(PluginRegistrar *registrar, const std::string &channel, MethodCallHandler handler)
{
    if (!registrar)
        return;
    MethodChannel *ch = registrar->channel(QString::fromStdString(channel));
    // An empty handler uninstalls the current one, so calls are answered not implemented. Wrapped
    // like the others, it would throw when called.
    if (!handler) {
        ch->setMethodCallHandler({});
        return;
    }
    ch->setMethodCallHandler(
        [handler = std::move(handler)](const engine::MethodCall &call, std::unique_ptr<engine::MethodResult> result) {
            // The sink below is a std::function, which must be copyable, so the move-only result
            // is moved into shared ownership.
            std::shared_ptr<engine::MethodResult> qtResult(std::move(result));
            // If the handler drops this reply unanswered, its destructor sends NotImplemented
            // through the same sink, so the Qt side still gets an answer.
            auto reply = std::make_unique<embedding::MethodResult>([qtResult](const MethodReply &r) {
                switch (r.kind) {
                case MethodReply::Kind::Success:
                    qtResult->success(toVariant(r.value));
                    break;
                case MethodReply::Kind::Error:
                    qtResult->error(QString::fromStdString(r.errorCode), QString::fromStdString(r.errorMessage));
                    break;
                case MethodReply::Kind::NotImplemented:
                    qtResult->notImplemented();
                    break;
                }
            });
            handler(embedding::MethodCall{call.method.toStdString(), fromVariant(call.arguments)}, std::move(reply));
        });
}

void InvokeMethod(PluginRegistrar *registrar, const std::string &channel, const MethodCall &call,
                  std::function<void(const MethodReply &)> onReply)
{
    if (!registrar) {
        // A default reply has the kind NotImplemented, so the caller gets an answer even without a
        // registrar.
        if (onReply)
            onReply(MethodReply{});
        return;
    }
    // `channel` creates a missing channel, so a name nobody has registered is simply a channel
    // without a handler.
    registrar->channel(QString::fromStdString(channel))
        ->invokeMethod(engine::MethodCall{QString::fromStdString(call.method), toVariant(call.arguments)},
                       [onReply = std::move(onReply)](const QVariant &v) {
                           if (!onReply)
                               return;
                           // The Qt side packs the whole reply into one QVariant; it is unpacked
                           // here into kind, value and error texts.
                           const engine::MethodReply r = engine::MethodReply::fromVariant(v);
                           MethodReply out;
                           out.kind = r.kind == engine::MethodReply::Kind::Success ? MethodReply::Kind::Success
                               : r.kind == engine::MethodReply::Kind::Error        ? MethodReply::Kind::Error
                                                                                   : MethodReply::Kind::NotImplemented;
                           out.value = fromVariant(r.value);
                           out.errorCode = r.errorCode.toStdString();
                           out.errorMessage = r.errorMessage.toStdString();
                           onReply(out);
                       });
}

} // namespace engine::embedding
