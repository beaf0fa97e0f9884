// SPDX-License-Identifier: MIT
#include "nearby_map_storage.h"

#include "web_mercator.h"

#include <cmath>

namespace {

// The stored keys of the camera and of the permission answer.
const QString kNearbyKeyLat = QStringLiteral("center_lat");
const QString kNearbyKeyLng = QStringLiteral("center_lng");
const QString kNearbyKeyZoom = QStringLiteral("map_zoom");
const QString kNearbyKeyPermission = QStringLiteral("location_permission");

} // namespace

NearbyMapStorage::NearbyMapStorage(const NearbyPointsMapHooks &hooks)
{
    // The loader hook is left out, so loadNearbyPoints stays empty in this copy.
    m_hooks.getDouble = hooks.getDouble;
    m_hooks.setDouble = hooks.setDouble;
    m_hooks.getInt = hooks.getInt;
    m_hooks.setInt = hooks.setInt;
    m_hooks.persistViewport = hooks.persistViewport;
}

QCoro::Task<NearbyMapStorage::Camera> NearbyMapStorage::readCamera() const
{
    // The hook is copied into the coroutine's frame before the first suspension, and no member is
    // touched after it, so the storage object may be gone when the reads resume.
    auto getDouble = m_hooks.getDouble;
    if (!getDouble)
        co_return Camera{};
    const auto lat = co_await getDouble(kNearbyKeyLat);
    const auto lng = co_await getDouble(kNearbyKeyLng);
    const auto zoom = co_await getDouble(kNearbyKeyZoom);
    Camera camera;
    // Both coordinates must be present before they are dereferenced. Centre and zoom are judged
    // separately, so a bad centre still lets a stored zoom through.
    if (lat && lng && WebMercator::isValid(*lat, *lng))
        camera.center = GeoPoint{*lat, *lng};
    if (zoom && std::isfinite(*zoom))
        camera.zoom = *zoom;
    co_return camera;
}

QCoro::Task<std::optional<LocationPermission>> NearbyMapStorage::readPermission() const
{
    auto getInt = m_hooks.getInt;
    if (!getInt)
        co_return std::nullopt;
    // The hook's optional goes straight to fromStored(), which therefore also decides what an
    // absent answer means.
    co_return LocationPermissions::fromStored(co_await getInt(kNearbyKeyPermission));
}

// The point is taken by value so that the frame owns it; the longitude is read after a suspension,
// when a caller's reference might be dead.
QCoro::Task<void> NearbyMapStorage::saveCenter(GeoPoint center) const
{
    auto setDouble = m_hooks.setDouble;
    if (!setDouble)
        co_return;
    // The writes run one after the other, and an exception from the first skips the second.
    co_await setDouble(kNearbyKeyLat, center.latitude);
    co_await setDouble(kNearbyKeyLng, center.longitude);
}

QCoro::Task<void> NearbyMapStorage::saveZoom(double zoom) const
{
    auto setDouble = m_hooks.setDouble;
    if (setDouble)
        co_await setDouble(kNearbyKeyZoom, zoom);
}

QCoro::Task<void> NearbyMapStorage::savePermission(LocationPermission permission) const
{
    auto setInt = m_hooks.setInt;
    if (setInt) {
        QCoro::Task<void> writing = setInt(kNearbyKeyPermission, LocationPermissions::toStored(permission));
        co_await std::move(writing);
    }
}

QCoro::Task<void> NearbyMapStorage::persist(GeoPoint center, MapPersistKind kind, double zoom) const
{
    auto persistViewport = m_hooks.persistViewport;
    // The hook takes the zoom before the kind, the reverse of this method's parameters.
    if (persistViewport)
        co_await persistViewport(center.latitude, center.longitude, zoom, kind);
}
