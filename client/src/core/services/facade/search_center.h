// SPDX-License-Identifier: MIT
#pragma once

#include "model/decimal.h"
#include "model/geolocation.h"

// Centre and radius of one map query; the listings send "radius", "latitude" and
// "longitude" from it.
struct SearchCenter {
    Decimal searchRadius; // metres
    Geolocation geolocation;

    friend bool operator==(const SearchCenter &, const SearchCenter &) = default;
};
