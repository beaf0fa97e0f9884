// SPDX-License-Identifier: MIT
// Windows entry of the host program.
#include "engine/embedding.h"
#include "engine_window.h"
#include "entry_utils.h"

#include <windows.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int)
{
    // A console of the parent process when there is one; a new one only under a debugger.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        OpenDebugConsole();

    // Plug-ins may use COM on the main thread.
    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    engine::embedding::ProjectSettings project = ProjectSettingsForFolder(L"data");
    project.entrypointArguments = CollectEntryArguments();

    EngineWindow window(project);
    if (!window.Open(L"tasklora", Win32Window::Point{10, 10}, Win32Window::Size{1280, 720}))
        return EXIT_FAILURE;
    window.QuitWhenClosed(true);

    MSG message;
    // -1 is a failed call, not a message: looping on it would never end.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    return EXIT_SUCCESS;
}
