// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/feature_views.h"
#include "core/router/route.h"

class AppRoutes {
public:
    // The whole tree: one shell route (the root frame) around every feature's routes.
    static QList<Route> routes();
    // The views one feature's pages show of another, each named by the feature that owns it.
    static FeatureViewUrls featureViews();
};
