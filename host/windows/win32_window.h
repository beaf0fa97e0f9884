// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// The host's top-level window: DPI-aware creation, title bar theme, one child
// content window kept filling the client area.
class Win32Window {
public:
    struct Point {
        unsigned int x;
        unsigned int y;
    };
    struct Size {
        unsigned int width;
        unsigned int height;
    };

    Win32Window();
    virtual ~Win32Window();

    // Creates the hidden window, origin and size in 96-DPI pixels scaled to the
    // monitor nearest the origin; false when the window or its content fails.
    bool Open(const std::wstring &title, const Point &origin, const Size &size);
    bool Reveal();
    void Close();
    void QuitWhenClosed(bool quitWhenClosed);
    void AdoptChild(HWND content);
    RECT ClientRect();
    HWND handle() const { return m_window; }

    static void ApplyTitleBarTheme(HWND window);
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    // Windows alive in the process and whether the window class is registered.
    static int LiveWindowCount();
    static bool WindowClassRegistered();

protected:
    virtual LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool OnWindowCreated();
    virtual void OnWindowDestroyed();

private:
    static Win32Window *FromHandle(HWND window) noexcept;

    bool m_quitWhenClosed = false;
    HWND m_window = nullptr;
    HWND m_child = nullptr;
};
