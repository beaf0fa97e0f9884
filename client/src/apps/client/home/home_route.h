// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/router/route.h"

class HomeRoute {
public:
    // The "/home" route with its four children, built anew on each call.
    static Route routes();
};
