// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

class IntroVideoRoute {
public:
    // A new "/intro-video" route on each call.
    static Route route();
};
