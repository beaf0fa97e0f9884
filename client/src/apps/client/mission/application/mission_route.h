// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/router/route.h"

class MissionRoute {
public:
    // "/myMissions" and the pages laid over the list, built once.
    static const QList<Route> &routes();
};
