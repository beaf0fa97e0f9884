// SPDX-License-Identifier: MIT
// The Win32 host and the plug-in, cross-compiled against the stub engine and
// run under wine: pure decisions, system conversions, registry theme, version
// resource, plug-in channel and the main window's lifecycle.
#include "engine/embedding.h"
#include "engine_window.h"
#include "entry_utils.h"
#include "plugin_registrant.h"
#include "stub_engine.h"
#include "title_bar_theme.h"
#include "utf16_to_utf8.h"
#include "vexworks_shared_plugin_c_api.h"
#include "window_metrics.h"
#include "windows_pipe_guard.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Runs a fixed series of checks against the Win32 host and the plug-in and turns the number of
// failures into the exit code. Check counts and prints a failure and carries on, so one broken
// case does not hide the later ones. The tests use real windows, registry values, pipes and
// version data, while stub::config() sets how the engine starts and stub::record() tells what the
// host asked of it. Both are shared, so the window tests reset the record and set the mode first.
// With --platform-version the program prints the plug-in's answer instead and runs no checks.
int g_failures = 0;

void Check(bool ok, const char *what, int line, const std::string &detail = {})
{
    if (ok)
        return;
    ++g_failures;
    std::printf("FAIL line %d: %s %s\n", line, what, detail.c_str());
}

#define CHECK(cond) Check((cond), #cond, __LINE__)
// actual is evaluated twice even when the check passes, once for the comparison and once for
// ToText, so its side effects happen twice.
#define CHECK_EQ(actual, expected)                                                                                     \
    Check((actual) == (expected), #actual " == " #expected, __LINE__, "got [" + ToText(actual) + "]")

std::string ToText(const std::string &s)
{
    return s;
}
std::string ToText(long long v)
{
    return std::to_string(v);
}
std::string ToText(const std::vector<std::string> &v)
{
    std::string out;
    for (const auto &s : v)
        out += "[" + s + "]";
    return out;
}

// Dispatches messages until done() holds. With no messages arriving it gives up after 2000 waits
// of 10 ms, about 20 seconds. A WM_QUIT taken here would be swallowed, so closing a window needs a
// GetMessageW loop instead.
void PumpUntil(const std::function<bool()> &done)
{
    // Bounded: a missing frame fails the check instead of hanging.
    for (int i = 0; i < 2000 && !done(); ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!done())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void DpiScaling()
{
    struct Row {
        unsigned dpi;
        host::WindowRect rect;
    };
    // Fractions are cut off, not rounded: 10 at 120 dpi is 10 * 120 / 96 = 12.5 and gives 12, and
    // at 168 dpi 17.5 gives 17.
    for (const Row &r : {Row{96, {10, 10, 1280, 720}}, Row{120, {12, 12, 1600, 900}}, Row{144, {15, 15, 1920, 1080}},
                         Row{168, {17, 17, 2240, 1260}}})
        CHECK(host::ScaleWindowRect(10, 10, 1280, 720, r.dpi) == r.rect);
}

void Utf8Conversion()
{
    struct Row {
        std::wstring input;
        std::string expected;
    };
    // The last three rows hold a lone surrogate. The whole result must then be empty, with no
    // replacement character and no partial text, while the pair D83D DE00 is one character,
    // U+1F600, and takes four bytes.
    const std::vector<Row> rows{
        {L"--flag", "--flag"},
        {L"", ""},
        {L"two words", "two words"},
        {L"caf\u00e9", "caf\xc3\xa9"},
        {L"\u2d5c\u2d30", "\xe2\xb5\x9c\xe2\xb4\xb0"},
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xf0\x9f\x98\x80"},
        {std::wstring{L'a', wchar_t(0xD83D), L'b'}, ""},
        {std::wstring{L'a', wchar_t(0xD83D)}, ""},
        {std::wstring{wchar_t(0xDE00), L'b'}, ""},
    };
    for (const Row &r : rows) {
        // Both converters must agree: one finds the end by the terminator, the other is told the
        // length. The cast works because wchar_t is 16 bits on Windows.
        CHECK_EQ(WideToUtf8(r.input.c_str()), r.expected);
        CHECK_EQ(host::Utf16ToUtf8(reinterpret_cast<const char16_t *>(r.input.c_str()), r.input.size()), r.expected);
    }
    CHECK_EQ(WideToUtf8(nullptr), std::string());
}

void EntryArguments()
{
    CHECK_EQ(EntryArgumentsFromCommandLine(L"\"C:\\Program Files\\tasklora.exe\" one \"two words\""),
             (std::vector<std::string>{"one", "two words"}));
    CHECK_EQ(EntryArgumentsFromCommandLine(L"C:\\tasklora.exe"), std::vector<std::string>{});
    // An argument that is not valid UTF-16 keeps its position as "".
    std::wstring broken = L"tasklora.exe a ";
    // 0xD800 is a high surrogate with no partner, so its conversion fails. Dropping it would move
    // c from the third place to the second.
    broken += wchar_t(0xD800);
    broken += L" c";
    CHECK_EQ(EntryArgumentsFromCommandLine(broken.c_str()), (std::vector<std::string>{"a", "", "c"}));

    const engine::embedding::ProjectSettings project = ProjectSettingsForFolder(L"data");
    CHECK(project.assetsPath == L"data\\assets");
    CHECK(project.icuDataPath == L"data\\icudtl.dat");
    CHECK(project.applicationLibraryPath == L"data\\app.so");
    CHECK(project.entrypoint.empty() && project.firstOption == 0 && project.secondOption == 0);
}

void ThemeFromRegistry()
{
    // Writes the current user's real theme value, so the order of steps matters: 0 means dark, 1
    // means light, and the closing setDword leaves 0 behind.
    const wchar_t *key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    const wchar_t *name = L"AppsUseLightTheme";
    const auto setDword = [&](DWORD v) { RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_DWORD, &v, sizeof(v)); };

    setDword(0);
    CHECK(host::TitleBarModeFor(host::ReadAppsUseLightTheme()) == host::TitleBarMode::Dark);
    setDword(1);
    CHECK(host::TitleBarModeFor(host::ReadAppsUseLightTheme()) == host::TitleBarMode::Light);
    const wchar_t text[] = L"0";
    // The text 0 and the 64-bit 0 carry a plausible number in the wrong registry type. Both must
    // be refused just like the deleted value, not read as dark.
    RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_SZ, text, sizeof(text));
    CHECK(!host::ReadAppsUseLightTheme());
    const unsigned long long wide = 0;
    RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_QWORD, &wide, sizeof(wide));
    CHECK(!host::ReadAppsUseLightTheme());
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key, name);
    CHECK(!host::ReadAppsUseLightTheme());
    setDword(0);
}

// Looks up one string in the version block and converts it. A missing entry comes back as a marker
// text, so CHECK_EQ prints that instead of a null pointer being read. The value points into block,
// so it is copied out before returning.
std::string VersionString(const std::vector<char> &block, const wchar_t *name)
{
    std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || !value)
        return "<missing>";
    return WideToUtf8(static_cast<const wchar_t *>(value));
}

void VersionResource()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    CHECK(size > 0);
    if (size == 0)
        return;
    std::vector<char> block(size);
    CHECK(GetFileVersionInfoW(path, 0, size, block.data()));
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    CHECK(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) && fixed);
    if (fixed) {
        // Each DWORD packs two 16-bit parts, high half first. The numbers are 1, 0, 3339 and 1831,
        // which the text form below writes as 1.0.3339+1831.
        CHECK(fixed->dwFileVersionMS == ((1u << 16) | 0u) && fixed->dwFileVersionLS == ((3339u << 16) | 1831u));
        CHECK(fixed->dwProductVersionMS == fixed->dwFileVersionMS
              && fixed->dwProductVersionLS == fixed->dwFileVersionLS);
    }
    CHECK_EQ(VersionString(block, L"FileVersion"), std::string("1.0.3339+1831"));
    CHECK_EQ(VersionString(block, L"ProductVersion"), std::string("1.0.3339+1831"));
    CHECK_EQ(VersionString(block, L"ProductName"), std::string("tasklora"));
    CHECK_EQ(VersionString(block, L"InternalName"), std::string("tasklora"));
    CHECK_EQ(VersionString(block, L"CompanyName"), std::string("Vexworks"));
    CHECK_EQ(VersionString(block, L"OriginalFilename"), std::string("tasklora.exe"));
    CHECK(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101)) != nullptr);
}

// Registers the plug-in on a stub registrar and calls it through InvokeMethod. It needs a start
// mode that yields an engine, as RegistrarForPlugin dereferences it.
void PluginChannel()
{
    engine::Engine *eng = nullptr;
    engine::ViewController *controller = engine::embedding::CreateViewController(10, 10, {});
    eng = engine::embedding::ControllerEngine(controller);
    engine::PluginRegistrar *registrar = engine::embedding::RegistrarForPlugin(eng, "VexworksSharedPluginCApi");
    VexworksSharedPluginCApiRegisterWithRegistrar(registrar);

    using Kind = engine::embedding::MethodReply::Kind;
    struct Row {
        std::string method;
        engine::embedding::Value arguments;
        bool answered;
    };
    // The arguments do not matter, but the method name must match exactly: another case, a
    // trailing space or an empty name is answered as not implemented.
    const std::vector<Row> rows{
        {"getPlatformVersion", {}, true},
        {"getPlatformVersion", std::string("ignored"), true},
        {"getPlatformVersion", std::int64_t(3), true},
        {"GetPlatformVersion", {}, false},
        {"getplatformversion", {}, false},
        {"getPlatformVersion ", {}, false},
        {"", {}, false},
    };
    for (const Row &r : rows) {
        std::vector<engine::embedding::MethodReply> replies;
        engine::embedding::InvokeMethod(registrar, "vexworks_shared", {r.method, r.arguments},
                                        [&](const engine::embedding::MethodReply &reply) { replies.push_back(reply); });
        // One reply is expected for each call, before InvokeMethod returns, as replies lives for
        // just this iteration.
        CHECK_EQ((long long)replies.size(), 1LL);
        if (replies.empty())
            continue;
        if (r.answered) {
            CHECK(replies[0].kind == Kind::Success);
            // The test prefix reports Windows 10; other versions are run by the script.
            const std::string *text = std::get_if<std::string>(&replies[0].value);
            CHECK(text != nullptr);
            if (text) {
                std::printf("platform version: [%s]\n", text->c_str());
                CHECK_EQ(*text, std::string("Windows 10+"));
            }
        } else {
            CHECK(replies[0].kind == Kind::NotImplemented);
        }
    }
    const int destroyedBefore = stub::record().registrarsDestroyed;
    engine::embedding::DestroyViewController(controller);
    CHECK_EQ((long long)(stub::record().registrarsDestroyed - destroyedBefore), 1LL);
}

// Follows one window from construction to WM_QUIT in a fixed order, later steps building on
// earlier ones. At 120 dpi the requested 1280 by 720 becomes 1600 by 900, so a missed scaling
// shows.
void WindowLifecycle()
{
    stub::ResetRecord();
    stub::config().mode = stub::StartMode::Normal;
    stub::config().dpi = 120;
    {
        engine::embedding::ProjectSettings project = ProjectSettingsForFolder(L"data");
        project.entrypointArguments = {"one", "two words"};
        EngineWindow window(project);
        CHECK_EQ((long long)Win32Window::LiveWindowCount(), 1LL);
        CHECK(window.Open(L"tasklora", {10, 10}, {1280, 720}));
        window.QuitWhenClosed(true);
        HWND top = window.handle();
        CHECK(top != nullptr);

        RECT outer = {};
        GetWindowRect(top, &outer);
        CHECK_EQ((long long)outer.left, 12LL);
        CHECK_EQ((long long)outer.top, 12LL);
        CHECK_EQ((long long)(outer.right - outer.left), 1600LL);
        CHECK_EQ((long long)(outer.bottom - outer.top), 900LL);
        wchar_t title[32] = {};
        GetWindowTextW(top, title, 32);
        CHECK(std::wstring(title) == L"tasklora");

        CHECK_EQ(stub::record().entryArguments, (std::vector<std::string>{"one", "two words"}));
        CHECK_EQ((long long)stub::record().registrations.size(), 18LL);
        if (stub::record().registrations.size() == 18) {
            CHECK_EQ(stub::record().registrations[2], std::string("VexworksSharedPluginCApi"));
            CHECK_EQ(stub::record().registrations[6], std::string("PushServiceCorePluginCApi"));
            CHECK_EQ(stub::record().registrations[17], std::string("WindowManagerPluginCApi"));
        }
        // Counts registrations made while the view was still under its initial parent, so 18 out
        // of 18 proves that plug-ins are registered before the view moves into the window.
        CHECK_EQ((long long)stub::record().registrationsBeforeAdoption, 18LL);
        HWND view = stub::LastView();
        CHECK(GetParent(view) == top);
        // The engine was asked to show its view inside this window, so that it draws.
        CHECK_EQ((long long)stub::record().viewsShownInHost, 1LL);
        RECT client = {};
        RECT viewRect = {};
        GetClientRect(top, &client);
        GetClientRect(view, &viewRect);
        CHECK(viewRect.right == client.right && viewRect.bottom == client.bottom);

        // Hidden until the engine's first frame, then shown in its normal state.
        CHECK(!IsWindowVisible(top));
        // ForceRedraw merely posted the frame message, so the window stays hidden until this pump
        // dispatches it.
        PumpUntil([&] { return IsWindowVisible(top) != FALSE; });
        CHECK(IsWindowVisible(top));
        CHECK(!IsIconic(top) && !IsZoomed(top));

        // A message the engine claims never reaches the host: WM_CLOSE would destroy the window.
        stub::ClaimMessage(WM_CLOSE, 7);
        // CHECK_EQ evaluates this twice, so two WM_CLOSE messages are sent and the window must
        // survive both.
        CHECK_EQ((long long)SendMessageW(top, WM_CLOSE, 0, 0), 7LL);
        CHECK(IsWindow(top));
        // Has to happen before the real close below, or that WM_CLOSE would be claimed as well and
        // GetMessageW could wait for ever.
        stub::ClearClaims();

        // Another monitor's DPI: the window takes the rectangle the system suggests.
        RECT suggested = {100, 80, 1100, 680};
        // The suggested 1000 by 600 is not what scaling 1600 by 900 from 120 to 144 dpi gives,
        // 1920 by 1080, so the checks fail if the host computes its own size.
        SendMessageW(top, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        GetWindowRect(top, &outer);
        CHECK(outer.left == 100 && outer.top == 80 && outer.right == 1100 && outer.bottom == 680);
        GetClientRect(top, &client);
        GetClientRect(view, &viewRect);
        CHECK(viewRect.right == client.right && viewRect.bottom == client.bottom);

        SendMessageW(top, WM_FONTCHANGE, 0, 0);
        CHECK_EQ((long long)stub::record().fontReloads, 1LL);

        // Closing ends the loop with 0 and releases the engine and its plug-ins.
        PostMessageW(top, WM_CLOSE, 0, 0);
        MSG msg;
        // -1 marks a loop that ended without WM_QUIT and cannot be mistaken for the expected 0.
        int quitCode = -1;
        for (int i = 0; i < 1000; ++i) {
            const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
            if (got == 0) {
                quitCode = int(msg.wParam);
                break;
            }
            if (got < 0)
                break;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        CHECK_EQ((long long)quitCode, 0LL);
        CHECK(!IsWindow(top));
        // Checked while the EngineWindow object still exists, so the release must have come from
        // closing the window and not from the destructor.
        CHECK_EQ((long long)stub::record().liveControllers, 0LL);
        CHECK_EQ((long long)stub::record().registrarsDestroyed, 18LL);
    }
    // LiveWindowCount was 1 before Open, so it counts objects rather than open windows; it must be
    // back to 0 once this one is destroyed.
    CHECK_EQ((long long)Win32Window::LiveWindowCount(), 0LL);
    CHECK(!Win32Window::WindowClassRegistered());
    stub::config().dpi = 96;
}

// Covers two ways a start can fail: NoEngine gives no engine, NoView an engine without a view. In
// both, OnWindowCreated returns false before RegisterNativePlugins, so no registration may be
// recorded.
void FailedEngineStart(stub::StartMode mode)
{
    stub::ResetRecord();
    stub::config().mode = mode;
    HWND top = nullptr;
    {
        EngineWindow window(ProjectSettingsForFolder(L"data"));
        CHECK(!window.Open(L"tasklora", {10, 10}, {1280, 720}));
        // Kept beyond the scope to ask afterwards whether the window is gone. Open may also have
        // left no handle, hence the null tests.
        top = window.handle();
        CHECK(top == nullptr || !IsWindowVisible(top));
        CHECK(stub::record().registrations.empty());
    }
    // The hidden window goes with the object.
    CHECK(top == nullptr || !IsWindow(top));
    CHECK_EQ((long long)stub::record().liveControllers, 0LL);
    CHECK(!Win32Window::WindowClassRegistered());
    stub::config().mode = stub::StartMode::Normal;
}

} // namespace

// Prints the plug-in's answer on this system, for runs under several reported versions.
int PrintPlatformVersion()
{
    engine::ViewController *controller = engine::embedding::CreateViewController(10, 10, {});
    engine::PluginRegistrar *registrar = engine::embedding::RegistrarForPlugin(
        engine::embedding::ControllerEngine(controller), "VexworksSharedPluginCApi");
    VexworksSharedPluginCApiRegisterWithRegistrar(registrar);
    std::string text = "<no answer>";
    engine::embedding::InvokeMethod(registrar, "vexworks_shared", {"getPlatformVersion", {}},
                                    [&](const engine::embedding::MethodReply &reply) {
                                        if (const auto *s = std::get_if<std::string>(&reply.value))
                                            text = *s;
                                    });
    engine::embedding::DestroyViewController(controller);
    std::printf("[%s]\n", text.c_str());
    return 0;
}

// The client's single-instance pipe: the name is claimed with the first-instance flag, and
// each end asks who runs the other.
void SingleInstancePipe()
{
    const std::wstring me = WindowsPipeGuard::processUserSid(GetCurrentProcessId());
    CHECK(me.rfind(L"S-1-", 0) == 0);
    CHECK(WindowsPipeGuard::sameUser(me, me));
    CHECK(!WindowsPipeGuard::sameUser(me, L"S-1-5-21-1-2-3-1001"));
    CHECK(!WindowsPipeGuard::sameUser(me, L""));
    // processUserSid gives an empty text when it cannot look a process up, so two failed lookups
    // must not pass as the same user.
    CHECK(!WindowsPipeGuard::sameUser(L"", L""));
    CHECK(WindowsPipeGuard::processUserSid(0xFFFFFFF0).empty());

    // The process id keeps runs at the same time from sharing one pipe name.
    const std::wstring name = L"\\\\.\\pipe\\tasklora-check-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE first = WindowsPipeGuard::claimFirstInstance(name);
    CHECK(first != INVALID_HANDLE_VALUE);
    // Someone already has the name: the claim fails, whoever it is (wine ignores the flag).
    const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    // wine_get_version is exported by wine's ntdll and not by Windows, so this check runs on
    // Windows alone.
    if (!wine)
        CHECK(WindowsPipeGuard::claimFirstInstance(name) == INVALID_HANDLE_VALUE);
    const HANDLE client
        = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    CHECK(client != INVALID_HANDLE_VALUE);
    CHECK(WindowsPipeGuard::serverIsSameUser(client));
    CHECK(WindowsPipeGuard::clientIsSameUser(first));
    CHECK(!WindowsPipeGuard::serverIsSameUser(INVALID_HANDLE_VALUE));
    CloseHandle(client);
    CloseHandle(first);
    // With both handles closed the name is free again, so the next claim has to succeed.
    const HANDLE again = WindowsPipeGuard::claimFirstInstance(name);
    CHECK(again != INVALID_HANDLE_VALUE);
    CloseHandle(again);
}

int wmain(int argc, wchar_t **argv)
{
    if (argc > 1 && std::wstring(argv[1]) == L"--platform-version")
        return PrintPlatformVersion();

    DpiScaling();
    SingleInstancePipe();
    Utf8Conversion();
    EntryArguments();
    ThemeFromRegistry();
    VersionResource();
    PluginChannel();
    WindowLifecycle();
    FailedEngineStart(stub::StartMode::NoEngine);
    FailedEngineStart(stub::StartMode::NoView);
    std::printf("%s: %d failure(s)\n", g_failures ? "FAILED" : "PASSED", g_failures);
    return g_failures ? 1 : 0;
}
