// SPDX-License-Identifier: MIT
#include "win32_window.h"

#include "engine/embedding.h"
#include "resource.h"
#include "title_bar_theme.h"
#include "window_metrics.h"

#include <dwmapi.h>

namespace {

// Ties one top-level Win32 window to a C++ object and sends its messages to virtual members. Open
// passes the object through CreateWindowW, WM_NCCREATE stores it in the window's user data, and
// WindowProcedure reads it back for later messages. The objects share one window class, and the
// count of live objects decides when Close unregisters it. Closing starts either in Close or with
// WM_DESTROY, and both ways run through Close.
constexpr const wchar_t kWindowClassName[] = L"TASKLORA_HOST_WINDOW";
// Older SDK headers lack the name of this attribute.
constexpr DWORD kImmersiveDarkModeAttribute = 20;

// Counts Win32Window objects, not open windows: an object whose window is closed still keeps the
// class registered.
int g_liveWindows = 0;

// Registers the window class once per process and unregisters it when the last
// window object is gone.
class WindowClassKeeper {
public:
    static WindowClassKeeper &instance()
    {
        static auto *keeper = new WindowClassKeeper; // never freed
        return *keeper;
    }

    const wchar_t *ClassName()
    {
        if (!m_registered) {
            WNDCLASSW wc = {};
            wc.style = CS_HREDRAW | CS_VREDRAW;
            wc.lpfnWndProc = Win32Window::WindowProcedure;
            wc.cbClsExtra = 0;
            wc.cbWndExtra = 0;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            // Without a class brush the system does not erase the client area, so the content has
            // to paint all of it.
            wc.hbrBackground = nullptr;
            wc.lpszMenuName = nullptr;
            wc.lpszClassName = kWindowClassName;
            RegisterClassW(&wc);
            m_registered = true;
        }
        return kWindowClassName;
    }

    void Unregister()
    {
        UnregisterClassW(kWindowClassName, nullptr);
        m_registered = false;
    }

    bool registered() const { return m_registered; }

private:
    bool m_registered = false;
};

// Lets the frame scale with the monitor's DPI on systems that have the call.
void EnableFrameDpiScaling(HWND window)
{
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    using EnableNonClientDpiScalingFn = BOOL(WINAPI *)(HWND);
    // Looked up at run time because a direct import would keep the program from starting where
    // user32 lacks the function.
    auto fn = reinterpret_cast<EnableNonClientDpiScalingFn>(
        reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (fn)
        fn(window);
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window()
{
    ++g_liveWindows;
}

Win32Window::~Win32Window()
{
    // Must come before Close, which unregisters the class only when it sees a count of zero.
    --g_liveWindows;
    Close();
}

int Win32Window::LiveWindowCount()
{
    return g_liveWindows;
}

bool Win32Window::WindowClassRegistered()
{
    return WindowClassKeeper::instance().registered();
}

bool Win32Window::Open(const std::wstring &title, const Point &origin, const Size &size)
{
    // An object holds one window at a time, so opening again first destroys the earlier one.
    Close();

    const wchar_t *className = WindowClassKeeper::instance().ClassName();

    const POINT target = {static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    // The DPI is taken from the target monitor before the window exists; at 144 DPI, 1280 x 720
    // becomes 1920 x 1080.
    const unsigned dpi = engine::embedding::MonitorDpi(reinterpret_cast<std::uintptr_t>(monitor));
    const host::WindowRect rect
        = host::ScaleWindowRect(int(origin.x), int(origin.y), int(size.width), int(size.height), dpi);

    // The last argument comes back as lpCreateParams in WM_NCCREATE. WS_VISIBLE is not set, so the
    // window stays hidden until Reveal.
    HWND window = CreateWindowW(className, title.c_str(), WS_OVERLAPPEDWINDOW, rect.x, rect.y, rect.width, rect.height,
                                nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;

    ApplyTitleBarTheme(window);
    return OnWindowCreated();
}

bool Win32Window::Reveal()
{
    // ShowWindow returns whether the window was visible before, so the first showing gives false
    // without having failed.
    return ShowWindow(m_window, SW_SHOWNORMAL);
}

void Win32Window::QuitWhenClosed(bool quitWhenClosed)
{
    m_quitWhenClosed = quitWhenClosed;
}

void Win32Window::AdoptChild(HWND content)
{
    m_child = content;
    SetParent(content, m_window);
    // Sized here at once, since WM_SIZE reaches the child only on later changes.
    const RECT frame = ClientRect();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(m_child);
}

RECT Win32Window::ClientRect()
{
    RECT frame = {};
    GetClientRect(m_window, &frame);
    return frame;
}

void Win32Window::Close()
{
    // Can run more than once per closing: DestroyWindow sends WM_DESTROY, whose handler calls
    // Close again. Overrides must tolerate that, and a call from the base destructor does not
    // reach them.
    OnWindowDestroyed();
    if (m_window) {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (g_liveWindows == 0)
        WindowClassKeeper::instance().Unregister();
}

void Win32Window::ApplyTitleBarTheme(HWND window)
{
    const host::TitleBarMode mode = host::TitleBarModeFor(host::ReadAppsUseLightTheme());
    if (mode == host::TitleBarMode::AsSystemDraws)
        return;
    // The attribute is read as a four-byte BOOL, so a C++ bool would have the wrong size.
    const BOOL dark = mode == host::TitleBarMode::Dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kImmersiveDarkModeAttribute, &dark, sizeof(dark));
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lparam);
        auto *self = static_cast<Win32Window *>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        EnableFrameDpiScaling(window);
        // Set before CreateWindowW returns, so handlers of messages sent during creation already
        // have the handle.
        self->m_window = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and get
    // the default handling.
    if (Win32Window *self = FromHandle(window))
        return self->HandleWindowMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        // Cleared first so that the nested Close does not call DestroyWindow on a window already
        // being destroyed.
        m_window = nullptr;
        Close();
        if (m_quitWhenClosed)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        // The system supplies a rectangle already fitted to the new DPI; the resize then reaches
        // the child through WM_SIZE.
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (m_child) {
            const RECT frame = ClientRect();
            MoveWindow(m_child, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        // Keyboard input goes to the focused window, so activation passes the focus on to the
        // content.
        if (m_child)
            SetFocus(m_child);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplyTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool Win32Window::OnWindowCreated()
{
    return true;
}

void Win32Window::OnWindowDestroyed() {}

Win32Window *Win32Window::FromHandle(HWND window) noexcept
{
    return reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
