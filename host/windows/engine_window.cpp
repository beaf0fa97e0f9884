// SPDX-License-Identifier: MIT
#include "engine_window.h"

#include "plugin_registrant.h"

// Ties the life of one engine controller to the window that shows it. Creating the window starts
// the engine, registers plug-ins, moves the view in and asks for a first frame, which reveals the
// window; a missing engine or view makes creation fail. Messages go to the engine first, then to
// the base class. The controller is released on window destruction or in the destructor, whichever
// comes first.
EngineWindow::EngineWindow(const engine::embedding::ProjectSettings &project) : m_project(project) {}

EngineWindow::~EngineWindow()
{
    // The base destructor can no longer reach this class's OnWindowDestroyed.
    DestroyController();
}

void EngineWindow::DestroyController()
{
    if (!m_controller)
        return;
    engine::ViewController *controller = m_controller;
    // Cleared first, because destroying the view can send this window messages, and
    // HandleWindowMessage must not reach a controller being deleted.
    m_controller = nullptr;
    engine::embedding::DestroyViewController(controller);
}

bool EngineWindow::OnWindowCreated()
{
    if (!Win32Window::OnWindowCreated())
        return false;

    const RECT frame = ClientRect();
    DestroyController();
    m_controller
        = engine::embedding::CreateViewController(frame.right - frame.left, frame.bottom - frame.top, m_project);
    engine::Engine *engine = engine::embedding::ControllerEngine(m_controller);
    const engine::embedding::NativeWindow view = engine::embedding::ControllerViewWindow(m_controller);
    // The half-started controller stays in m_controller, to be released later by
    // DestroyController.
    if (!engine || !view)
        return false;

    RegisterNativePlugins(engine);
    // The engine shows its view inside this window (so that it draws), then the window
    // takes it as its one child at the client area's size.
    engine::embedding::ShowViewInWindow(m_controller, reinterpret_cast<engine::embedding::NativeWindow>(handle()));
    AdoptChild(reinterpret_cast<HWND>(view));
    // Set before ForceRedraw, or the requested frame could come with no callback to reveal the
    // window.
    engine::embedding::SetNextFrameCallback(m_controller, [this] { Reveal(); });
    engine::embedding::ForceRedraw(m_controller);
    return true;
}

void EngineWindow::OnWindowDestroyed()
{
    DestroyController();
    Win32Window::OnWindowDestroyed();
}

LRESULT EngineWindow::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (m_controller) {
        const std::optional<std::intptr_t> handled = engine::embedding::HandleTopLevelWindowMessage(
            m_controller, reinterpret_cast<engine::embedding::NativeWindow>(window), message, wparam, lparam);
        if (handled)
            return *handled;
    }

    if (message == WM_FONTCHANGE && m_controller)
        engine::embedding::ReloadSystemFonts(engine::embedding::ControllerEngine(m_controller));

    return Win32Window::HandleWindowMessage(window, message, wparam, lparam);
}
