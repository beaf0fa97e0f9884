// SPDX-License-Identifier: MIT
// The map's start (stored camera, permission, first fix) and its location button.
#include "nearby_map_support.h"
#include "nearby_points_map_model.h"

#include "location_gate.h"
#include "location_service.h"
#include "map_process_state.h"
#include "tile_map.h"
#include "web_mercator.h"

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

QCoro::Task<std::optional<double>> NearbyPointsMapModel::readDouble(const QString &key)
{
    if (!m_hooks.getDouble)
        co_return std::nullopt;
    co_return co_await m_hooks.getDouble(key);
}

QCoro::Task<void> NearbyPointsMapModel::runStart()
{
    QPointer<NearbyPointsMapModel> self(this);
    auto &process = MapProcessState::instance();

    if (!process.rememberedPermission() && m_hooks.getInt) {
        const auto stored = co_await m_hooks.getInt(keyPermission);
        if (!self)
            co_return;
        if (!process.rememberedPermission())
            process.setRememberedPermission(LocationPermissions::fromStored(stored));
    }
    const auto lat = co_await readDouble(keyLat);
    if (!self)
        co_return;
    const auto lng = co_await readDouble(keyLng);
    if (!self)
        co_return;
    const auto storedZoom = co_await readDouble(keyZoom);
    if (!self)
        co_return;
    // A stored centre outside the world is as good as none.
    GeoPoint center{m_startLatitude, m_startLongitude};
    if (lat && lng && WebMercator::isValid(*lat, *lng))
        center = {*lat, *lng};
    const double zoom = storedZoom && std::isfinite(*storedZoom) ? *storedZoom : fixZoom;

    m_searchCenter = center;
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
        changed = process.rememberedPermission() != current;
    }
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
    LocationPermission p = co_await m_location->checkPermission();
    if (!self)
        co_return;
    if (p == LocationPermission::Denied) {
        p = co_await m_location->requestPermission();
        if (!self)
            co_return;
    }
    process.setRememberedPermission(p);
    if (m_hooks.setInt)
        co_await m_hooks.setInt(keyPermission, LocationPermissions::toStored(p));
}

QCoro::Task<void> NearbyPointsMapModel::initLocation()
{
    QPointer<NearbyPointsMapModel> self(this);
    auto &flags = MapProcessState::instance().dialogFlags();
    using Step = LocationGate::Step;
    try {
        using Service = LocationGate::Service;
        Service service = Service::NoSource;
        if (co_await m_location->hasPositionSource()) {
            if (!self)
                co_return;
            service = co_await m_location->isLocationServiceEnabled() ? Service::On : Service::Off;
        }
        if (!self)
            co_return;
        auto d = LocationGate::startAfterServiceCheck(service, flags);
        if (d.step == Step::ShowDialog)
            showLocationDialog();
        if (d.step != Step::Request)
            co_return;
        LocationPermission p = co_await m_location->checkPermission();
        if (!self)
            co_return;
        d = LocationGate::startAfterCheck(p, flags);
        if (d.step == Step::Request) {
            p = co_await m_location->requestPermission();
            if (!self)
                co_return;
            d = LocationGate::startAfterRequest(p, flags);
        }
        if (d.step == Step::ShowDialog)
            showLocationDialog();
        if (d.step != Step::Fix)
            co_return;
        const GeoPoint position = co_await m_location->currentPosition(fixTimeLimit);
        if (!self)
            co_return;
        showFix(position, p);
        detach(saveZoom(fixZoom));
        detach(saveCenter(position));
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
    auto &process = MapProcessState::instance();
    using Step = LocationGate::Step;
    setSearchText(QString());
    try {
        LocationPermission p = co_await m_location->checkPermission();
        if (!self)
            co_return;
        auto d = LocationGate::buttonAfterCheck(p, process.dialogFlags());
        if (d.step == Step::ShowDialog) {
            showLocationDialog();
            co_return;
        }
        if (d.step == Step::Request) {
            p = co_await m_location->requestPermission();
            if (!self)
                co_return;
            if (LocationGate::buttonAfterRequest(p).step != Step::Fix)
                co_return;
        }
        if (m_mobile) {
            process.setRememberedPermission(p);
            if (m_hooks.setInt) {
                co_await m_hooks.setInt(keyPermission, LocationPermissions::toStored(p));
                if (!self)
                    co_return;
            }
        }
        const GeoPoint position = co_await m_location->currentPosition(fixTimeLimit);
        if (!self)
            co_return;
        showFix(position, p);
        if (m_mobile) {
            co_await persist(position, MapPersistKind::gps, fixZoom);
        } else {
            detach(saveZoom(fixZoom));
            detach(saveCenter(position));
        }
    } catch (const std::exception &e) {
        if (self) {
            setSearchText(QString());
            showDialog(QStringLiteral("Error"), QString::fromUtf8(e.what()));
        }
    }
}

void NearbyPointsMapModel::showFix(GeoPoint position, LocationPermission permission)
{
    m_lastPermission = permission;
    m_searchCenter = position;
    emit stateChanged();
    loadNearbyPoints(position);
    moveCamera(position, fixZoom);
}
