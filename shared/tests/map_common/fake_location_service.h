// SPDX-License-Identifier: MIT
#pragma once

#include "map/location_service.h"

#include <optional>

// A scripted LocationService: answers what the test sets and counts the calls.
class FakeLocationService : public LocationService {
public:
    // The defaults describe a device that is ready: source present, service on, permission
    // granted, position known. A test changes only what it is about.
    bool hasSource = true;
    bool enabled = true;
    LocationPermission permission = LocationPermission::WhileInUse;
    // requestPermission copies this into permission, so a later checkPermission gives the new
    // answer too.
    LocationPermission afterRequest = LocationPermission::WhileInUse;
    std::optional<GeoPoint> position = GeoPoint{36.75, 3.05};
    QString failure; // when set, currentPosition throws it
    int checks = 0, requests = 0, fixes = 0, updates = 0, stops = 0;
    std::function<void()> onRequest; // runs when the permission is requested

    QCoro::Task<bool> hasPositionSource() override { co_return hasSource; }
    QCoro::Task<bool> isLocationServiceEnabled() override { co_return enabled; }
    QCoro::Task<LocationPermission> checkPermission() override
    {
        ++checks;
        co_return permission;
    }
    QCoro::Task<LocationPermission> requestPermission() override
    {
        ++requests;
        // The callback runs before the answer is stored: it can still change afterRequest, but
        // whatever it writes to permission is overwritten.
        if (onRequest)
            onRequest();
        permission = afterRequest;
        co_return permission;
    }
    QCoro::Task<GeoPoint> currentPosition(std::chrono::milliseconds) override
    {
        // Counted before either throw, so failed fixes are in the number too. A set failure wins
        // over a missing position.
        ++fixes;
        if (!failure.isEmpty())
            throw LocationError(failure.toStdString());
        if (!position)
            throw LocationError("no position");
        co_return *position;
    }
    // Only counted: no position is sent from here.
    void startUpdates() override { ++updates; }
    void stopUpdates() override { ++stops; }
};
