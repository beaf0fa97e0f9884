// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <QPointF>

#include <optional>

// Spherical Mercator (EPSG:3857) in "world pixels": the whole world is a square of
// 256 * 2^zoom pixels, origin at the north-west corner, for any real zoom.
class WebMercator {
public:
    static constexpr double tileSize = 256.0;
    static constexpr double maxLatitude = 85.05112878;
    static constexpr double earthRadius = 6378137.0;

    // Latitude in -90..90 and longitude in -180..180 (NaN refused).
    static bool isValid(double latitude, double longitude);
    static bool isValid(const GeoPoint &p) { return isValid(p.latitude, p.longitude); }
    static double clampLatitude(double latitude);

    static double worldSize(double zoom);
    // Nothing for a position outside the valid range; latitudes beyond +-85.05 are clamped.
    static std::optional<QPointF> project(const GeoPoint &p, double zoom);
    // Inverse of project; x outside the world is clamped to +-180 degrees.
    static GeoPoint unproject(const QPointF &world, double zoom);
    // Ground metres per screen pixel at a latitude.
    static double metersPerPixel(double latitude, double zoom);
};
