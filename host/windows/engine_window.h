// SPDX-License-Identifier: MIT
#pragma once

#include "engine/embedding.h"
#include "win32_window.h"

// The main window: hosts the engine's view as its only child.
class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(const engine::embedding::ProjectSettings &project);
    ~EngineWindow() override;

protected:
    LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool OnWindowCreated() override;
    void OnWindowDestroyed() override;

private:
    void DestroyController();

    engine::embedding::ProjectSettings m_project;
    engine::ViewController *m_controller = nullptr;
};
