// SPDX-License-Identifier: MIT
#pragma once

#include "route.h"

class AppRoutes {
public:
    // The whole tree: one shell route (the root frame) around every feature's routes.
    static QList<Route> routes();
};
