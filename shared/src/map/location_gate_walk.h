// SPDX-License-Identifier: MIT
#pragma once

#include "location_permission.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <optional>

class LocationService;

// The asking behind a map's position fix: LocationGate's steps walked against the location
// service, with this process's dialog flags. Each walk ends in what the map does next; once
// `owner` has gone it asks nothing more and ends in Stop. The service's failures are thrown on.
class LocationGateWalk {
public:
    enum class End { Stop, LocationDialog, Fix };
    struct Answer {
        End end = End::Stop;
        LocationPermission permission = LocationPermission::Denied;
    };

    // First run: the permission as checked, or as answered when it was only denied.
    static QCoro::Task<std::optional<LocationPermission>> firstAnswer(QPointer<LocationService> service,
                                                                      QPointer<QObject> owner);
    // At start: the service switch, the check and the request.
    static QCoro::Task<Answer> atStart(QPointer<LocationService> service, QPointer<QObject> owner);
    // The location button: the check and the request.
    static QCoro::Task<Answer> onButton(QPointer<LocationService> service, QPointer<QObject> owner);
};
