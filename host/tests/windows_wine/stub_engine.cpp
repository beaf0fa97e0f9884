// SPDX-License-Identifier: MIT
#include "stub_engine.h"

#include "engine/embedding.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Implements the engine::embedding calls with plain Win32 windows and no rendering, so that a test
// can steer and observe the host. A controller owns an engine and a child view, and the engine
// owns one registrar per plug-in name. ForceRedraw posts a private message to the view, and
// ViewProcedure answers it by running the stored frame callback once, so frames need a running
// message loop. config() and the message claims decide how calls behave, while record() and the
// optional log keep what the host did. This state is process-wide and unlocked, so use it from one
// thread.
constexpr UINT kFrameRendered = WM_APP + 1;

void Log(const std::string &line)
{
    if (stub::config().logPath.empty())
        return;
    if (FILE *f = std::fopen(stub::config().logPath.c_str(), "ab")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

std::map<UINT, std::intptr_t> &claims()
{
    static std::map<UINT, std::intptr_t> c;
    return c;
}

HWND g_lastView = nullptr;

} // namespace

namespace engine {

class PluginRegistrar {
public:
    explicit PluginRegistrar(std::string name) : name(std::move(name)) {}
    ~PluginRegistrar()
    {
        ++stub::record().registrarsDestroyed;
        // Runs in the destructor body, while name and handlers still exist, so the handler may
        // read the registrar it is given.
        if (onDestroy)
            onDestroy(this);
    }
    std::string name;
    std::map<std::string, embedding::MethodCallHandler> handlers;
    std::function<void(PluginRegistrar *)> onDestroy;
};

class Engine {
public:
    ~Engine()
    {
        // Drops registrars newest first, since the map follows names and not registration order.
        // After registering b and then a, a goes first, then b.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            registrars.erase(*it);
    }
    std::map<std::string, std::unique_ptr<PluginRegistrar>> registrars;
    std::vector<std::string> order;
    HWND view = nullptr;
    HWND viewInitialParent = nullptr;
};

class ViewController {
public:
    ~ViewController()
    {
        // The engine goes before the view, so the plug-ins' destruction handlers run before this
        // destructor destroys the window.
        engine.reset();
        // A child window dies with its parent, so the view may be gone already.
        if (view && IsWindow(view))
            DestroyWindow(view);
        --stub::record().liveControllers;
        Log("controller-destroyed");
    }
    std::unique_ptr<Engine> engine;
    HWND view = nullptr;
    std::function<void()> nextFrame;
};

} // namespace engine

namespace stub {

Config &config()
{
    // The environment is read once, on the first call; afterwards tests change the returned object
    // directly. An unknown mode name leaves Normal.
    static Config c = [] {
        Config fromEnv;
        if (const char *mode = std::getenv("TASKLORA_STUB_ENGINE")) {
            if (std::string(mode) == "no-engine")
                fromEnv.mode = StartMode::NoEngine;
            else if (std::string(mode) == "no-view")
                fromEnv.mode = StartMode::NoView;
        }
        if (const char *dpi = std::getenv("TASKLORA_STUB_DPI"))
            fromEnv.dpi = unsigned(std::atoi(dpi));
        // Presence alone counts, so even a value of 0 switches this on.
        fromEnv.closeAfterFirstFrame = std::getenv("TASKLORA_STUB_CLOSE_AFTER_FRAME") != nullptr;
        if (const char *log = std::getenv("TASKLORA_STUB_LOG"))
            fromEnv.logPath = log;
        return fromEnv;
    }();
    return c;
}

Record &record()
{
    static Record r;
    return r;
}

void ResetRecord()
{
    // The live count is a balance, not a history. With one controller open, clearing it to 0 would
    // leave -1 once that controller is destroyed.
    const int live = record().liveControllers;
    record() = Record{};
    record().liveControllers = live;
}

void ClaimMessage(UINT message, std::intptr_t result)
{
    claims()[message] = result;
}

void ClearClaims()
{
    claims().clear();
}

HWND LastView()
{
    return g_lastView;
}

} // namespace stub

namespace {

// The view "renders" a frame whenever a redraw is asked for, visible or not.
LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == kFrameRendered) {
        auto *controller = reinterpret_cast<engine::ViewController *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (controller && controller->nextFrame) {
            // Taking the callback out first makes it one-shot and lets it store a new one for a
            // later frame. A moved-from std::function has an unspecified state, hence the explicit
            // null.
            auto callback = std::move(controller->nextFrame);
            controller->nextFrame = nullptr;
            callback();
            HWND top = GetAncestor(window, GA_ROOT);
            Log(std::string("first-frame visible=") + (IsWindowVisible(top) ? "1" : "0")
                + " iconic=" + (IsIconic(top) ? "1" : "0") + " zoomed=" + (IsZoomed(top) ? "1" : "0"));
            if (stub::config().closeAfterFirstFrame)
                PostMessageW(top, WM_CLOSE, 0, 0);
        }
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

const wchar_t *ViewClass()
{
    static const wchar_t *name = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = ViewProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TASKLORA_STUB_VIEW";
        RegisterClassW(&wc);
        return L"TASKLORA_STUB_VIEW";
    }();
    return name;
}

} // namespace

namespace engine::embedding {

ViewController *CreateViewController(int width, int height, const ProjectSettings &project)
{
    auto *controller = new ViewController;
    // Counted before the early returns: a controller without an engine or view still has to be
    // destroyed by the caller.
    ++stub::record().liveControllers;
    stub::record().entryArguments = project.entrypointArguments;
    std::string args;
    for (const std::string &a : project.entrypointArguments)
        args += "[" + a + "]";
    Log("controller-created size=" + std::to_string(width) + "x" + std::to_string(height) + " args=" + args);
    if (stub::config().mode == stub::StartMode::NoEngine)
        return controller;
    controller->engine = std::make_unique<Engine>();
    if (stub::config().mode == stub::StartMode::NoView)
        return controller;
    // A child window from the start, parked under the message-only parent until the host adopts it.
    controller->view = CreateWindowW(ViewClass(), L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, HWND_MESSAGE,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
    // HWND_MESSAGE is a placeholder constant, not a window handle, so the real parent is read back
    // for RegistrarForPlugin to compare against.
    controller->engine->viewInitialParent = GetParent(controller->view);
    SetWindowLongPtrW(controller->view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller));
    controller->engine->view = controller->view;
    g_lastView = controller->view;
    return controller;
}

void DestroyViewController(ViewController *controller)
{
    delete controller;
}

Engine *ControllerEngine(ViewController *controller)
{
    return controller ? controller->engine.get() : nullptr;
}

NativeWindow ControllerViewWindow(ViewController *controller)
{
    return controller ? reinterpret_cast<NativeWindow>(controller->view) : 0;
}

bool ShowViewInWindow(ViewController *controller, NativeWindow parent)
{
    if (!controller || !controller->view || !parent)
        return false;
    Log("view-shown-in-host");
    ++stub::record().viewsShownInHost;
    SetParent(controller->view, reinterpret_cast<HWND>(parent));
    ShowWindow(controller->view, SW_SHOW);
    return true;
}

void SetNextFrameCallback(ViewController *controller, std::function<void()> callback)
{
    controller->nextFrame = std::move(callback);
}

void ForceRedraw(ViewController *controller)
{
    ++stub::record().redraws;
    // Posted, not sent: the callback runs later from the message loop, not inside this call. A
    // controller without a view counts the redraw but gets no frame.
    if (controller->view)
        PostMessageW(controller->view, kFrameRendered, 0, 0);
}

std::optional<std::intptr_t> HandleTopLevelWindowMessage(ViewController *, NativeWindow, std::uint32_t message,
                                                         std::uintptr_t, std::intptr_t)
{
    const auto it = claims().find(message);
    // nullopt hands the message back to the host, so a claim whose result is 0 still counts as
    // handled.
    if (it == claims().end())
        return std::nullopt;
    return it->second;
}

void ReloadSystemFonts(Engine *)
{
    ++stub::record().fontReloads;
}

unsigned MonitorDpi(std::uintptr_t)
{
    return stub::config().dpi;
}

void ResyncOutputStreams() {}

PluginRegistrar *RegistrarForPlugin(Engine *engine, const char *pluginName)
{
    stub::Record &r = stub::record();
    r.registrations.push_back(pluginName);
    // An unchanged parent means the host has not adopted the view yet.
    if (engine->view && GetParent(engine->view) == engine->viewInitialParent)
        ++r.registrationsBeforeAdoption;
    Log(std::string("registrar ") + pluginName);
    // Asking again for a known name returns the same registrar and leaves order alone, though it
    // is recorded as another registration. The engine keeps ownership, so the pointer ends with
    // it.
    auto &slot = engine->registrars[pluginName];
    if (!slot) {
        slot = std::make_unique<PluginRegistrar>(pluginName);
        engine->order.push_back(pluginName);
    }
    return slot.get();
}

void SetRegistrarDestructionHandler(PluginRegistrar *registrar, std::function<void(PluginRegistrar *)> handler)
{
    registrar->onDestroy = std::move(handler);
}

void SetMethodCallHandler(PluginRegistrar *registrar, const std::string &channel, MethodCallHandler handler)
{
    registrar->handlers[channel] = std::move(handler);
}

void InvokeMethod(PluginRegistrar *registrar, const std::string &channel, const MethodCall &call,
                  std::function<void(const MethodReply &)> onReply)
{
    // Wraps the reply before the lookup, so that leaving early still destroys a result that owns
    // onReply.
    auto result = std::make_unique<MethodResult>(std::move(onReply));
    const auto it = registrar->handlers.find(channel);
    if (it == registrar->handlers.end() || !it->second)
        return; // the dropped result answers not implemented
    it->second(call, std::move(result));
}

} // namespace engine::embedding
