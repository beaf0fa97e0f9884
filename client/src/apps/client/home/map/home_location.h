// SPDX-License-Identifier: MIT
#pragma once

class LocationService;

// The device location service of the home map: the locator's when registered, else one
// process-wide instance.
class HomeLocation {
public:
    static LocationService *service();
};
