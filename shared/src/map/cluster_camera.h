// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <QSizeF>

#include <vector>

// Where the camera goes when a cluster is tapped: centred on the box of its pins, at the zoom
// that fits that box into the view less `margin` pixels on every side, so its pins stay on
// screen and draw apart. At least one step closer than `zoom` (pins that fit already still
// come closer), at most `maxZoom` (pins at one place stay together there).
struct ClusterCamera {
    GeoPoint center;
    double zoom = 0;

    static constexpr double defaultMargin = 72;

    static ClusterCamera forPins(const std::vector<GeoPoint> &pins, QSizeF view, double zoom, double maxZoom,
                                 double margin = defaultMargin);
};
