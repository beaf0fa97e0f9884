// SPDX-License-Identifier: MIT
// The map's start (stored camera, permission, first fix) and its location button.
#include "nearby_map_support.h"
#include "nearby_points_map_model.h"

#include "location_gate_walk.h"
#include "location_service.h"
#include "map_process_state.h"
#include "tile_map.h"

#include <QTimer>

using namespace nearby_map;

// --- start ---------------------------------------------------------------------------

void NearbyPointsMapModel::start()
{
    if (m_started)
        return;
    m_started = true;
    // The first frame shows the default centre; the sequence runs after it.
    QTimer::singleShot(0, this, [this] { detach(runStart()); });
}

// Restores the remembered permission and the stored camera, queues a load around that centre, and
// only then goes on to the permission request and the fix. The model can be destroyed during a
// co_await, so `self` is tested after a wait before members are used again.
QCoro::Task<void> NearbyPointsMapModel::runStart()
{
    QPointer<NearbyPointsMapModel> self(this);
    auto &process = MapProcessState::instance();

    if (!process.rememberedPermission()) {
        const auto stored = co_await m_storage.readPermission();
        if (!self)
            co_return;
        // Tested again because the read suspended: a permission set in the meantime, for example
        // by the location button, is newer than the stored one and must not be overwritten.
        if (!process.rememberedPermission())
            process.setRememberedPermission(stored);
    }
    const auto storedCamera = co_await m_storage.readCamera();
    if (!self)
        co_return;
    // Centre and zoom fall back separately: a stored zoom without a stored centre is used at the
    // start centre.
    const GeoPoint center = storedCamera.center.value_or(GeoPoint{m_startLatitude, m_startLongitude});
    const double zoom = storedCamera.zoom.value_or(fixZoom);

    m_searchCenter = center;
    // On desktop a camera restored before the map is ready waits in m_pendingCamera for
    // onMapReady. That handler returns early in mobile mode, so a camera parked there would not be
    // applied; mobile moves at once.
    if (m_mobile || m_mapReady)
        moveCamera(center, zoom);
    else
        m_pendingCamera = std::make_pair(center, zoom);
    m_radius = m_startRadius;
    emit stateChanged();

    bool changed = true;
    if (m_location) {
        const LocationPermission current = co_await m_location->checkPermission();
        if (!self)
            co_return;
        // When the permission is still the remembered one, the start ends after the load below and
        // the map stays on the restored camera.
        changed = process.rememberedPermission() != current;
    }
    // Queued before the permission steps, so the points do not wait for the user's answer or a
    // fix. A fix then loads again around its own position.
    loadNearbyPoints(m_searchCenter);
    if (changed && m_location) {
        co_await initPermissionOnce();
        if (!self)
            co_return;
        co_await initLocation();
    }
}

QCoro::Task<void> NearbyPointsMapModel::initPermissionOnce()
{
    QPointer<NearbyPointsMapModel> self(this);
    auto &process = MapProcessState::instance();
    if (process.rememberedPermission())
        co_return;
    const auto answer = co_await LocationGateWalk::firstAnswer(m_location, this);
    if (!self || !answer)
        co_return;
    // Set for the process before the write is awaited, so that other readers do not wait for the
    // storage. Without an answer nothing is remembered, and a later start can ask again.
    process.setRememberedPermission(*answer);
    co_await m_storage.savePermission(*answer);
}

// Takes a position only when the walk ends in Fix. LocationDialog shows the dialog and stops
// there, and an exception becomes an error dialog as long as the model exists.
QCoro::Task<void> NearbyPointsMapModel::initLocation()
{
    QPointer<NearbyPointsMapModel> self(this);
    try {
        const auto answer = co_await LocationGateWalk::atStart(m_location, this);
        if (!self)
            co_return;
        if (answer.end == LocationGateWalk::End::LocationDialog)
            showLocationDialog();
        if (answer.end != LocationGateWalk::End::Fix)
            co_return;
        const GeoPoint position = co_await m_location->currentPosition(fixTimeLimit);
        if (!self)
            co_return;
        showFix(position, answer.permission);
        // Not awaited: the fix is already on the map and nothing here depends on the writes.
        detach(m_storage.saveZoom(fixZoom));
        detach(m_storage.saveCenter(position));
    } catch (const std::exception &e) {
        if (self)
            showDialog(QStringLiteral("Error"), QString::fromUtf8(e.what()));
    }
}

// --- location button -------------------------------------------------------------------

void NearbyPointsMapModel::handleLocationButton()
{
    detach(runLocationButton());
}

QCoro::Task<void> NearbyPointsMapModel::runLocationButton()
{
    QPointer<NearbyPointsMapModel> self(this);
    if (!m_location)
        co_return;
    setSearchText(QString());
    try {
        const auto answer = co_await LocationGateWalk::onButton(m_location, this);
        if (!self)
            co_return;
        if (answer.end == LocationGateWalk::End::LocationDialog)
            showLocationDialog();
        if (answer.end != LocationGateWalk::End::Fix)
            co_return;
        const LocationPermission p = answer.permission;
        // Mobile stores the permission before it asks for the position, so the answer is kept even
        // if the fix then throws.
        if (m_mobile) {
            MapProcessState::instance().setRememberedPermission(p);
            co_await m_storage.savePermission(p);
            if (!self)
                co_return;
        }
        const GeoPoint position = co_await m_location->currentPosition(fixTimeLimit);
        if (!self)
            co_return;
        showFix(position, p);
        if (m_mobile) {
            co_await m_storage.persist(position, MapPersistKind::gps, fixZoom);
        } else {
            detach(m_storage.saveZoom(fixZoom));
            detach(m_storage.saveCenter(position));
        }
    } catch (const std::exception &e) {
        if (self) {
            setSearchText(QString());
            showDialog(QStringLiteral("Error"), QString::fromUtf8(e.what()));
        }
    }
}

// Both members are set before stateChanged, so bindings read the new permission and centre
// together. The load is only queued here and runs after the camera call. Saving the position is
// left to the callers, which do it differently.
void NearbyPointsMapModel::showFix(GeoPoint position, LocationPermission permission)
{
    m_lastPermission = permission;
    m_searchCenter = position;
    emit stateChanged();
    loadNearbyPoints(position);
    moveCamera(position, fixZoom);
}
