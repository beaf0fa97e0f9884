// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

// A position in degrees. Plain value; range checks live in WebMercator.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const GeoPoint &, const GeoPoint &) = default;
};
