// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "location_permission.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <stdexcept>

// A failed location request; its text is shown to the user as is.
class LocationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's position and the permission to read it, in the five states of
// LocationPermission. Asynchronous throughout; failures are thrown as LocationError.
class LocationService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the machine has anything that can give a position at all (a desktop without a
    // positioning service has not): without one, there is nothing to ask or to switch on.
    virtual QCoro::Task<bool> hasPositionSource() { co_return true; }
    virtual QCoro::Task<bool> isLocationServiceEnabled() = 0;
    virtual QCoro::Task<LocationPermission> checkPermission() = 0;
    virtual QCoro::Task<LocationPermission> requestPermission() = 0;
    // One fix with the best accuracy available, given up after the time limit.
    virtual QCoro::Task<GeoPoint> currentPosition(std::chrono::milliseconds timeLimit) = 0;
    // Continuous updates for the current-location layer (positionUpdated).
    virtual void startUpdates() = 0;
    virtual void stopUpdates() = 0;

signals:
    // heading in degrees clockwise from north; NaN when unknown.
    void positionUpdated(double latitude, double longitude, double heading);
};
