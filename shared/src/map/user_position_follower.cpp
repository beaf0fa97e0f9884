// SPDX-License-Identifier: MIT
#include "user_position_follower.h"

#include "location_service.h"
#include "map_process_state.h"
#include "web_mercator.h"

// Relays positions from a location service and switches its updates with the remembered
// permission. A permission change and setLocationService() both lead to updateUpdates(), which
// acts only when the wanted state differs from m_updating.
UserPositionFollower::UserPositionFollower(QObject *parent) : QObject(parent)
{
    connect(&MapProcessState::instance(), &MapProcessState::rememberedPermissionChanged, this,
            &UserPositionFollower::updateUpdates);
}

UserPositionFollower::~UserPositionFollower()
{
    if (m_location && m_updating)
        m_location->stopUpdates();
}

bool UserPositionFollower::layerGranted()
{
    return LocationPermissions::isGranted(MapProcessState::instance().rememberedPermission());
}

void UserPositionFollower::setLocationService(LocationService *service)
{
    if (m_location)
        disconnect(m_location, nullptr, this, nullptr);
    m_location = service;
    if (service) {
        connect(service, &LocationService::positionUpdated, this, [this](double lat, double lng, double heading) {
            // An invalid position, NaN included, is dropped whole, so the last good one and its
            // heading stay.
            if (!WebMercator::isValid(lat, lng))
                return;
            m_hasPosition = true;
            m_position = {lat, lng};
            m_heading = heading;
            emit positionChanged();
        });
    }
    updateUpdates();
}

void UserPositionFollower::updateUpdates()
{
    // The QPointer turns null when the service is destroyed, so a missing service counts as not
    // wanted.
    const bool want = m_location && layerGranted();
    if (want == m_updating)
        return;
    m_updating = want;
    if (want)
        m_location->startUpdates();
    else if (m_location)
        m_location->stopUpdates();
}
