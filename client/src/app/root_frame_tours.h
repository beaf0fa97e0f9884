// SPDX-License-Identifier: MIT
#pragma once

class OnboardingNotifier;

// Connects the root frames' route-change hook to the onboarding state holder: after every
// change of location a desktop or tablet frame asks `notifier` for the tour that is due,
// and the frames run the hook again once the stored flags have been read. The mobile
// frame starts none. Attaching again replaces the previous holder.
namespace RootFrameTours {
void attach(OnboardingNotifier &notifier);
// Removes the hook (the frames then start no tour).
void detach();
} // namespace RootFrameTours
