// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <QString>

// The 0.01-degree grid on which search centres live.
class MapSnapping {
public:
    static constexpr double step = 0.01;

    // Nearest multiple of 0.01, halves away from zero, computed as round(v / 0.01) * 0.01
    // in doubles (so 36.785 gives 36.78 and 3.07 comes out as 3.0700000000000003).
    static double snap(double value);
    static GeoPoint snap(const GeoPoint &p);
    static bool sameSnappedCenter(const GeoPoint &a, const GeoPoint &b);
    // Shortest plain decimal text of a real: 10000.0 gives "10000", 2.5 gives "2.5".
    static QString decimalText(double value);
};
