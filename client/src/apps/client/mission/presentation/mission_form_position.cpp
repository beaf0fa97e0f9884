// SPDX-License-Identifier: MIT
#include "mission_form_position.h"

#include "core/location/home_location.h"
#include "map/location_permission.h"
#include "map/location_service.h"
#include "services/locator/locator.h"
#include "services/storage/storage_service.h"

namespace missionformposition {

// Finds a position for a form by trying a live fix first, then the stored map centre, each step
// awaited before the next. A null location service goes straight to the fallback, and a null store
// ends with no position. An exception from the fix leaves the coroutine, so the fallback covers a
// service that is off or not permitted, but not a fix that throws. The two default functions below
// look up services that fit its first two parameters.
QCoro::Task<std::optional<GeoPoint>>
currentPositionIfGranted(LocationService *location, std::shared_ptr<StorageService> storage, bool storedFallback)
{
    if (location) {
        QCoro::Task<bool> enabledQuery = location->isLocationServiceEnabled();
        const bool enabled = co_await std::move(enabledQuery);
        if (enabled) {
            QCoro::Task<LocationPermission> permissionQuery = location->checkPermission();
            const LocationPermission permission = co_await std::move(permissionQuery);
            if (LocationPermissions::isGranted(permission)) {
                QCoro::Task<GeoPoint> fix = location->currentPosition(fixTimeLimit);
                co_return co_await std::move(fix);
            }
        }
    }
    if (!storedFallback || !storage)
        co_return std::nullopt;
    QCoro::Task<std::optional<double>> latRead = storage->getDouble(QStringLiteral("center_lat"));
    const std::optional<double> lat = co_await std::move(latRead);
    QCoro::Task<std::optional<double>> lngRead = storage->getDouble(QStringLiteral("center_lng"));
    const std::optional<double> lng = co_await std::move(lngRead);
    // A latitude without its longitude is no point, so a half-stored centre counts as none.
    if (!lat || !lng)
        co_return std::nullopt;
    co_return GeoPoint{*lat, *lng};
}

LocationService *defaultLocationService()
{
    return HomeLocation::service();
}

std::shared_ptr<StorageService> defaultStorage()
{
    return Locator::instance().find<StorageService>();
}

} // namespace missionformposition
