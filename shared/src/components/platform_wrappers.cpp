// SPDX-License-Identifier: MIT
#include "platform_wrappers.h"

// Fixes the guard's use at compile time and ranks a back press: a visible bar outranks the route's
// own handling.
bool PlatformWrappers::isDoubleBackPlatform()
{
#ifdef Q_OS_ANDROID
    return true;
#else
    return false;
#endif
}

PlatformWrappers::BackDecision PlatformWrappers::decideBackPress(bool barVisible, bool routeHandlesBack)
{
    if (barVisible)
        return LeavePage;
    if (routeHandlesBack)
        return PassToRoute;
    return ShowBarAndStay;
}
