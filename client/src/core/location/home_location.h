// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

class LocationService;

// The device location service of the map views and the mission forms: the locator's when
// registered, else one process-wide instance.
class HomeLocation {
public:
    static LocationService *service();
    // How long a view waits for one position fix before giving up.
    static constexpr std::chrono::milliseconds fixTimeLimit{30000};
};
