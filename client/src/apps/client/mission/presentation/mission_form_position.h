// SPDX-License-Identifier: MIT
#pragma once

#include "core/location/home_location.h"
#include "map/geo_point.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

class LocationService;
class StorageService;

namespace missionformposition {

// How long the forms wait for one position fix before giving up.
inline constexpr std::chrono::milliseconds fixTimeLimit = HomeLocation::fixTimeLimit;

// The device's position when the location service is on and the permission is granted
// (queried, never asked for); otherwise, when `storedFallback` is set, the map centre the
// shared map views stored ("center_lat", "center_lng"), read only then; otherwise none.
// Failures of the service or the store are thrown.
QCoro::Task<std::optional<GeoPoint>>
currentPositionIfGranted(LocationService *location, std::shared_ptr<StorageService> storage, bool storedFallback);

// The services the running client registered (the home map's location service, the store).
LocationService *defaultLocationService();
std::shared_ptr<StorageService> defaultStorage();

} // namespace missionformposition
