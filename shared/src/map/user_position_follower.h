// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <QObject>
#include <QPointer>
#include <QtNumeric>
#include <QtQml/qqmlregistration.h>

class LocationService;

// The user's live position for a map's current-location layer. Updates run while the
// remembered permission grants the layer, and stop when it is withdrawn or the follower goes.
class UserPositionFollower : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY positionChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY positionChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY positionChanged)
    Q_PROPERTY(double heading READ heading NOTIFY positionChanged)

public:
    explicit UserPositionFollower(QObject *parent = nullptr);
    ~UserPositionFollower() override;

    // Whether the remembered permission lets the map show where the user is.
    static bool layerGranted();

    void setLocationService(LocationService *service);
    bool hasPosition() const { return m_hasPosition; }
    double latitude() const { return m_position.latitude; }
    double longitude() const { return m_position.longitude; }
    // Degrees clockwise from north; NaN when unknown.
    double heading() const { return m_heading; }

signals:
    void positionChanged();

private:
    void updateUpdates();

    QPointer<LocationService> m_location;
    bool m_hasPosition = false;
    GeoPoint m_position;
    double m_heading = qQNaN();
    bool m_updating = false;
};
