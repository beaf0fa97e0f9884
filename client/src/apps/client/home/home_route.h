// SPDX-License-Identifier: MIT
#pragma once

#include "core/router/route.h"

// What the overlay over the map shows for the children that are other features' pages.
struct HomeOverlayPanels {
    QUrl mission; // one mission ("idMission" of the route)
    QUrl addMission;
};

class HomeRoute {
public:
    // The "/home" route with its four children, built anew on each call.
    static Route routes(const HomeOverlayPanels &panels);
};
