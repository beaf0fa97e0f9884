// SPDX-License-Identifier: MIT
#pragma once

// Qt 6.4's FFmpeg recorder ends each recording with a plain QThread that asks for its own
// deletion from inside its run(): the window thread may then delete it before it has
// returned, which Qt treats as fatal. Installed once on the application, the guard holds such
// a deletion back until the thread has finished.
namespace RunningThreadGuard {
void install();
}
