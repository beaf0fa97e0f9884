// SPDX-License-Identifier: MIT
#pragma once

// The engine's embedding interface as the native host and the plug-ins use it.
// Plain C++ types only: the same host and plug-in sources build against the
// Qt engine and against a small stand-in for cross-compiled checks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Engine;
class ViewController;
class PluginRegistrar;
} // namespace engine

namespace engine::embedding {

// Where the engine finds what it runs. Relative paths are resolved against
// the folder of the executable.
struct ProjectSettings {
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring applicationLibraryPath;
    std::string entrypoint; // empty: the application's default entry
    std::vector<std::string> entrypointArguments;
    // Engine options; 0 is the engine's default and the only value used.
    std::int32_t firstOption = 0;
    std::int32_t secondOption = 0;
};

// HWND on Windows, the window id elsewhere; 0 when there is none.
using NativeWindow = std::uintptr_t;

// Creates and starts the engine (which runs the application's entry with the
// entry arguments) and its view. Never null; check engine and view.
ViewController *CreateViewController(int width, int height, const ProjectSettings &project);
// Shuts the engine down; its registrars and plug-ins go with it.
void DestroyViewController(ViewController *controller);
// Null when start-up failed.
Engine *ControllerEngine(ViewController *controller);
// 0 when the controller has no view.
NativeWindow ControllerViewWindow(ViewController *controller);
// Shows the view inside `parent`, the host's top-level window: the view becomes its native
// child at the top-left corner of its client area and is shown, so the engine draws into
// it. The host keeps the child at the client area's size (it moves the child window on
// every size change). False when there is no view or no parent.
bool ShowViewInWindow(ViewController *controller, NativeWindow parent);
// Runs `callback` once, after the view's next rendered frame.
void SetNextFrameCallback(ViewController *controller, std::function<void()> callback);
void ForceRedraw(ViewController *controller);
// Offers a top-level window message to the engine and its plug-ins first; a
// value means they handled it and the host must not.
std::optional<std::intptr_t> HandleTopLevelWindowMessage(ViewController *controller, NativeWindow window,
                                                         std::uint32_t message, std::uintptr_t wparam,
                                                         std::intptr_t lparam);
void ReloadSystemFonts(Engine *engine);
// DPI of a monitor (HMONITOR on Windows); 96 when unknown.
unsigned MonitorDpi(std::uintptr_t monitor);
// After the host reopened the standard streams on a new console.
void ResyncOutputStreams();

PluginRegistrar *RegistrarForPlugin(Engine *engine, const char *pluginName);
// Called once when the engine destroys the registrar.
void SetRegistrarDestructionHandler(PluginRegistrar *registrar, std::function<void(PluginRegistrar *)> handler);

// The standard method encoding: a call is a method name plus arguments; a
// reply is success with a value, an error, or not implemented.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

struct MethodCall {
    std::string method;
    Value arguments;
};

struct MethodReply {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    Value value;
    std::string errorCode;
    std::string errorMessage;
};

// Answers one call exactly once; later answers are ignored, and a result
// dropped unanswered replies not implemented so the caller is never left waiting.
class MethodResult {
public:
    using Sink = std::function<void(const MethodReply &)>;
    explicit MethodResult(Sink sink) : m_sink(std::move(sink)) {}
    ~MethodResult()
    {
        if (!m_answered)
            NotImplemented();
    }
    MethodResult(const MethodResult &) = delete;
    MethodResult &operator=(const MethodResult &) = delete;

    void Success(Value value = {}) { Reply({MethodReply::Kind::Success, std::move(value), {}, {}}); }
    void Error(std::string code, std::string message = {})
    {
        Reply({MethodReply::Kind::Error, {}, std::move(code), std::move(message)});
    }
    void NotImplemented() { Reply({}); }
    bool Answered() const { return m_answered; }

private:
    void Reply(const MethodReply &reply)
    {
        if (m_answered)
            return;
        m_answered = true;
        if (m_sink)
            m_sink(reply);
    }
    Sink m_sink;
    bool m_answered = false;
};

using MethodCallHandler = std::function<void(const MethodCall &, std::unique_ptr<MethodResult>)>;

// The registrar's message endpoint. A handler stays installed under its
// channel name until replaced or until the registrar is destroyed.
void SetMethodCallHandler(PluginRegistrar *registrar, const std::string &channel, MethodCallHandler handler);
// Sends a call on a channel; without a handler it is answered not implemented.
void InvokeMethod(PluginRegistrar *registrar, const std::string &channel, const MethodCall &call,
                  std::function<void(const MethodReply &)> onReply);

} // namespace engine::embedding
