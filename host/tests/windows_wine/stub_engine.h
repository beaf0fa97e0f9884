// SPDX-License-Identifier: MIT
#pragma once

// A stand-in for the engine's embedding interface, for running the Win32 host
// and the plug-in under wine. Test code only.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace stub {

enum class StartMode { Normal, NoEngine, NoView };

struct Config {
    StartMode mode = StartMode::Normal;
    unsigned dpi = 96;
    bool closeAfterFirstFrame = false;
    std::string logPath; // events appended one per line when set
};

struct Record {
    std::vector<std::string> registrations;
    // Registrations seen while the view still had no parent window.
    int registrationsBeforeAdoption = 0;
    std::vector<std::string> entryArguments;
    int fontReloads = 0;
    int redraws = 0;
    int liveControllers = 0;
    int registrarsDestroyed = 0;
    // Views the host asked the engine to show inside its window.
    int viewsShownInHost = 0;
};

// Read from TASKLORA_STUB_ENGINE ("no-engine", "no-view"), TASKLORA_STUB_DPI,
// TASKLORA_STUB_CLOSE_AFTER_FRAME and TASKLORA_STUB_LOG on first use.
Config &config();
Record &record();
void ResetRecord();
// The engine claims this top-level message and answers it with `result`.
void ClaimMessage(UINT message, std::intptr_t result);
void ClearClaims();
HWND LastView();

} // namespace stub
