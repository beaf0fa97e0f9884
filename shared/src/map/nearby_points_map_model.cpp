// SPDX-License-Identifier: MIT
#include "nearby_points_map_model.h"

#include "cluster_camera.h"
#include "location_gate.h"
#include "location_service.h"
#include "map_popup_controller.h"
#include "map_process_state.h"
#include "map_snapping.h"
#include "marker_clusterer.h"
#include "nearby_map_support.h"
#include "place_search.h"
#include "services/config/app_config.h"
#include "services/http/transfer_guard.h"
#include "tile_map.h"
#include "web_mercator.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <qcoro/qcoronetworkreply.h>

Q_LOGGING_CATEGORY(lcNearbyMap, "tasklora.map")

namespace nearby_map {

void detach(QCoro::Task<void> task)
{
    [](QCoro::Task<void> t) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (const std::exception &e) {
            qCWarning(lcNearbyMap, "map task failed: %s", e.what());
        } catch (...) {
            qCWarning(lcNearbyMap, "map task failed");
        }
    }(std::move(task));
}

} // namespace nearby_map

using namespace nearby_map;

NearbyPointsMapModel::NearbyPointsMapModel(QObject *parent) : QObject(parent)
{
    m_debounceTimer.setSingleShot(true);
    m_debounceTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_debounceTimer, &QTimer::timeout, this, [this] {
        const auto deadline = m_debouncer.deadline();
        if (!deadline)
            return;
        if (const auto settled = m_debouncer.fire(*deadline))
            detach(onDebounceFired(settled->center, settled->zoom));
    });
    connect(&MapProcessState::instance(), &MapProcessState::rememberedPermissionChanged, this, [this] {
        updateLocationUpdates();
        emit stateChanged();
    });
}

NearbyPointsMapModel::~NearbyPointsMapModel()
{
    if (m_location && m_updating)
        m_location->stopUpdates();
}

void NearbyPointsMapModel::setLocationService(LocationService *service)
{
    if (m_location)
        disconnect(m_location, nullptr, this, nullptr);
    m_location = service;
    if (service) {
        connect(service, &LocationService::positionUpdated, this, [this](double lat, double lng, double heading) {
            if (!WebMercator::isValid(lat, lng))
                return;
            m_hasUserPosition = true;
            m_user = {lat, lng};
            m_userHeading = heading;
            emit userPositionChanged();
        });
    }
    updateLocationUpdates();
}

void NearbyPointsMapModel::setStartCenter(GeoPoint p)
{
    m_startLatitude = p.latitude;
    m_startLongitude = p.longitude;
    emit inputsChanged();
}

void NearbyPointsMapModel::setMobile(bool mobile)
{
    if (mobile == m_mobile)
        return;
    m_mobile = mobile;
    emit stateChanged();
}

void NearbyPointsMapModel::setMap(TileMap *map)
{
    if (map == m_map)
        return;
    if (m_map)
        disconnect(m_map, nullptr, this, nullptr);
    m_map = map;
    if (map) {
        connect(map, &TileMap::moveEnded, this, &NearbyPointsMapModel::onMapMoveEnded);
        connect(map, &TileMap::tapped, this, &NearbyPointsMapModel::mapTapped);
        connect(map, &TileMap::mapReady, this, &NearbyPointsMapModel::onMapReady);
        if (map->isReady())
            QMetaObject::invokeMethod(this, &NearbyPointsMapModel::onMapReady, Qt::QueuedConnection);
    }
    emit mapChanged();
}

bool NearbyPointsMapModel::showLocationLayer() const
{
    return LocationPermissions::isGranted(MapProcessState::instance().rememberedPermission());
}

void NearbyPointsMapModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit stateChanged();
}

void NearbyPointsMapModel::updateLocationUpdates()
{
    const bool want = m_location && showLocationLayer();
    if (want == m_updating)
        return;
    m_updating = want;
    if (want)
        m_location->startUpdates();
    else if (m_location)
        m_location->stopUpdates();
}

void NearbyPointsMapModel::onMapReady()
{
    if (m_mapReady || m_mobile)
        return;
    m_mapReady = true;
    emit stateChanged();
    // A centre loaded before the map was ready is applied now.
    if (m_pendingCamera) {
        const auto [c, z] = *m_pendingCamera;
        m_pendingCamera.reset();
        moveCamera(c, z);
    }
}

void NearbyPointsMapModel::moveCamera(GeoPoint c, double zoom)
{
    if (m_map)
        m_map->moveTo(c.latitude, c.longitude, zoom);
}

void NearbyPointsMapModel::showDialog(const QString &title, const QString &message)
{
    emit dialogRequested(title, message);
}

void NearbyPointsMapModel::showLocationDialog()
{
    showDialog(m_dialogTitle, m_dialogMessage);
}

// --- moves -------------------------------------------------------------------------------

void NearbyPointsMapModel::onMapMoveEnded()
{
    if (!m_map)
        return;
    const GeoPoint camera = m_map->center();
    const double zoom = m_map->zoom();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const auto action = m_debouncer.moveEnded(camera, zoom, m_searchCenter, clock.elapsed());
    if (action == MoveDebouncer::Action::StoreZoomOnly) {
        if (m_mobile)
            detach(persist(MapSnapping::snap(camera), MapPersistKind::mapInteraction, zoom));
        else
            detach(saveZoom(zoom));
        return;
    }
    m_debounceTimer.start(MoveDebouncer::delayMs);
}

QCoro::Task<void> NearbyPointsMapModel::onDebounceFired(GeoPoint center, double zoom)
{
    QPointer<NearbyPointsMapModel> self(this);
    m_searchCenter = center;
    emit stateChanged();
    loadNearbyPoints(center);
    if (m_mobile) {
        co_await persist(center, MapPersistKind::mapInteraction, zoom);
        co_return;
    }
    co_await saveCenter(center);
    if (!self)
        co_return;
    co_await saveZoom(zoom);
}

void NearbyPointsMapModel::setRadiusFromSlider(double meters)
{
    m_radius = meters;
    emit stateChanged();
    loadNearbyPoints(m_searchCenter);
}

void NearbyPointsMapModel::zoomBy(double delta)
{
    if (!m_map)
        return;
    const double zoom = m_map->zoom() + delta;
    moveCamera(m_searchCenter, zoom);
    detach(saveZoom(zoom));
}

void NearbyPointsMapModel::clusterTapped(const QVariantList &bounds)
{
    if (!m_map || bounds.size() != 4)
        return;
    const std::vector<GeoPoint> corners{{bounds[0].toDouble(), bounds[1].toDouble()},
                                        {bounds[2].toDouble(), bounds[3].toDouble()}};
    // Around the cluster, not the search centre: its pins stay in view and come apart. Nothing
    // is saved, as for any camera move that is not a settled gesture.
    const ClusterCamera camera
        = ClusterCamera::forPins(corners, m_map->size(), m_map->zoom(), MarkerClusterer::noClusteringFromZoom);
    moveCamera(camera.center, camera.zoom);
}

void NearbyPointsMapModel::mapTapped()
{
    if (m_popupController)
        m_popupController->hideAllPopups();
}

void NearbyPointsMapModel::markerTapped(int index)
{
    if (m_popupController)
        m_popupController->togglePopup(index);
}

// --- loads and storage ---------------------------------------------------------------------

void NearbyPointsMapModel::loadNearbyPoints(GeoPoint center)
{
    // After the current frame; the radius is read when it runs.
    QTimer::singleShot(0, this, [this, center] {
        const QString radius = MapSnapping::decimalText(m_radius);
        emit loadRequested(center.latitude, center.longitude, radius);
        if (m_hooks.loadNearbyPoints)
            detach(m_hooks.loadNearbyPoints(center, radius));
    });
}

QCoro::Task<void> NearbyPointsMapModel::saveCenter(GeoPoint c)
{
    if (!m_hooks.setDouble)
        co_return;
    auto setDouble = m_hooks.setDouble; // survives the model
    co_await setDouble(keyLat, c.latitude);
    co_await setDouble(keyLng, c.longitude);
}

QCoro::Task<void> NearbyPointsMapModel::saveZoom(double zoom)
{
    if (!m_hooks.setDouble)
        co_return;
    auto setDouble = m_hooks.setDouble;
    co_await setDouble(keyZoom, zoom);
}

QCoro::Task<void> NearbyPointsMapModel::persist(GeoPoint c, MapPersistKind kind, double zoom)
{
    if (!m_hooks.persistViewport)
        co_return;
    auto persistViewport = m_hooks.persistViewport;
    co_await persistViewport(c.latitude, c.longitude, zoom, kind);
}

// --- place search --------------------------------------------------------------------------

void NearbyPointsMapModel::searchLocation(const QString &text)
{
    detach(runSearch(text));
}

void NearbyPointsMapModel::toggleSearch()
{
    if (!m_searchOpen) {
        m_searchOpen = true;
        emit stateChanged();
        return;
    }
    const QString text = m_searchText;
    m_searchOpen = false;
    m_searchText.clear();
    emit stateChanged();
    detach(runSearch(text));
}

QCoro::Task<void> NearbyPointsMapModel::runSearch(QString text)
{
    QPointer<NearbyPointsMapModel> self(this);
    if (m_mobile ? text.trimmed().isEmpty() : text.isEmpty())
        co_return;
    if (!m_nam)
        m_nam = new QNetworkAccessManager(this);
    QNetworkRequest request(PlaceSearch::searchUrl(m_geocodingServer, text));
    if (m_mobile)
        request.setRawHeader("User-Agent", "TaskloraApp/1.0");
    QNetworkReply *reply = m_nam->get(request);
    const auto cut = TransferGuard::guard(reply, TransferGuard::timeout(), AppConfig::httpMaxJsonBytes());
    co_await qCoro(reply).waitForFinished();
    reply->deleteLater();
    if (!self)
        co_return;
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    PlaceSearch::Result result;
    if (cut->any()) {
        result.outcome = PlaceSearch::Outcome::DecodeError;
        result.errorText
            = cut->timedOut ? QStringLiteral("The search timed out") : QStringLiteral("The answer is too large");
    } else if (!statusAttr.isValid()) {
        result.outcome = PlaceSearch::Outcome::DecodeError;
        result.errorText = reply->errorString();
    } else {
        result = PlaceSearch::parseAnswer(statusAttr.toInt(), reply->readAll());
    }
    if (result.outcome == PlaceSearch::Outcome::Found) {
        m_searchCenter = result.position;
        emit stateChanged();
        moveCamera(result.position, fixZoom);
        loadNearbyPoints(result.position);
        if (m_mobile)
            co_await persist(result.position, MapPersistKind::search, fixZoom);
        else
            co_await saveCenter(result.position);
        co_return;
    }
    // The desktop map ends a failed search silently.
    if (!m_mobile)
        co_return;
    switch (result.outcome) {
    case PlaceSearch::Outcome::NotFound:
        showDialog(QStringLiteral("Not found"), PlaceSearch::notFoundMessage(text));
        break;
    case PlaceSearch::Outcome::HttpError:
        showDialog(QStringLiteral("Error"), PlaceSearch::httpErrorMessage(result.status));
        break;
    default:
        showDialog(QStringLiteral("Error"), result.errorText);
        break;
    }
}
