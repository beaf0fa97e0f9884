// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "location_permission.h"
#include "map_persist_kind.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// What the nearby-points map needs from its owner and from the process, handed in as
// plain functions so that the caller wires storage and loading in one line each.
struct NearbyPointsMapHooks {
    std::function<QCoro::Task<std::optional<double>>(const QString &key)> getDouble;
    std::function<QCoro::Task<void>(const QString &key, double value)> setDouble;
    std::function<QCoro::Task<std::optional<int>>(const QString &key)> getInt;
    std::function<QCoro::Task<void>(const QString &key, int value)> setInt;
    // The owner's loader; `radius` is the decimal text of the radius in metres.
    std::function<QCoro::Task<void>(GeoPoint center, QString radius)> loadNearbyPoints;
    // Mobile only: remember a settled viewport.
    std::function<QCoro::Task<void>(double latitude, double longitude, double zoom, MapPersistKind kind)>
        persistViewport;
};

// The nearby-points map's stored camera and permission answer, and the phone map's viewport
// report, through the owner's hooks; a missing hook reads nothing and writes nothing. A write
// holds its own copy of the hook, so that it finishes even when the map has gone meanwhile.
class NearbyMapStorage {
public:
    struct Camera {
        std::optional<GeoPoint> center;
        std::optional<double> zoom;
    };

    NearbyMapStorage() = default;
    explicit NearbyMapStorage(const NearbyPointsMapHooks &hooks);

    // A centre with a coordinate missing or outside the world, or a zoom that is not finite,
    // is as good as none.
    QCoro::Task<Camera> readCamera() const;
    QCoro::Task<std::optional<LocationPermission>> readPermission() const;

    QCoro::Task<void> saveCenter(GeoPoint center) const;
    QCoro::Task<void> saveZoom(double zoom) const;
    QCoro::Task<void> savePermission(LocationPermission permission) const;
    QCoro::Task<void> persist(GeoPoint center, MapPersistKind kind, double zoom) const;

private:
    NearbyPointsMapHooks m_hooks;
};
