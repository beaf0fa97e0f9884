// SPDX-License-Identifier: MIT
#pragma once

#include "location_service.h"

#include <QGeoPositionInfoSource>

// LocationService over Qt Positioning. Qt 6.4 has no permission API: a source that
// reports an access error is "denied forever" (the user has to change it in the system
// settings), anything else is "while in use". A source without any positioning method
// (geoclue without a running service) counts as no source: the desktop has no switch to
// turn it on, so it is never reported as a service switched off.
class LocationServiceImpl : public LocationService {
    Q_OBJECT
public:
    explicit LocationServiceImpl(QObject *parent = nullptr);
    // Over a source of the caller's instead of the system's default one; the service owns it.
    explicit LocationServiceImpl(QGeoPositionInfoSource *source, QObject *parent = nullptr);

    QCoro::Task<bool> hasPositionSource() override;
    QCoro::Task<bool> isLocationServiceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<GeoPoint> currentPosition(std::chrono::milliseconds timeLimit) override;
    void startUpdates() override;
    void stopUpdates() override;

    // How a positioning error reads as a permission; nothing when it says nothing about it.
    static std::optional<LocationPermission> permissionFromError(QGeoPositionInfoSource::Error error);
    static QString errorText(QGeoPositionInfoSource::Error error);

private:
    QGeoPositionInfoSource *source();
    void adopt(QGeoPositionInfoSource *source);
    QGeoPositionInfoSource *m_source = nullptr;
    bool m_triedSource = false;
    bool m_accessDenied = false;
};
