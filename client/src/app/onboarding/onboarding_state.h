// SPDX-License-Identifier: MIT
#pragma once

// Which guided tours the user has finished or skipped, as stored, and whether the stored
// flags are still being read.
struct OnboardingState {
    bool isGlobalDone = false;
    bool isPostLoginDone = false;
    bool isAfterLoginDone = false;
    bool isChatDone = false;
    bool isChatButtonAcceptDone = false;
    bool isChatButtonDropDone = false;
    bool isLoading = false;

    bool operator==(const OnboardingState &) const = default;
};
