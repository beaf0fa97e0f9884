// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/router/route.h"

class AppRoutes {
public:
    // The whole tree: one shell route (the root frame) around every feature's routes.
    static QList<Route> routes();
};
