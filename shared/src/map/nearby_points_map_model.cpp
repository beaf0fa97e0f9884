// SPDX-License-Identifier: MIT
#include "nearby_points_map_model.h"

#include "cluster_camera.h"
#include "location_service.h"
#include "map_popup_controller.h"
#include "map_process_state.h"
#include "map_snapping.h"
#include "marker_clusterer.h"
#include "nearby_map_support.h"
#include "place_search.h"
#include "tile_map.h"

#include <QNetworkAccessManager>
#include <QTimer>

using namespace nearby_map;

NearbyPointsMapModel::NearbyPointsMapModel(QObject *parent) : QObject(parent)
{
    // The timer hands over the centre and zoom the map settled on. The coroutine is detached
    // because a slot cannot await it.
    connect(&m_moves, &MoveDebounceTimer::settled, this,
            [this](GeoPoint center, double zoom) { detach(onDebounceFired(center, zoom)); });
    // After the follower has started or stopped its updates (it connected first).
    connect(&MapProcessState::instance(), &MapProcessState::rememberedPermissionChanged, this,
            &NearbyPointsMapModel::stateChanged);
}

void NearbyPointsMapModel::setHooks(NearbyPointsMapHooks hooks)
{
    // The storage is built from the complete hooks first. The next line moves the loader out of
    // them, so in the other order the storage could receive a moved-from function.
    m_storage = NearbyMapStorage(hooks);
    m_loadNearbyPoints = std::move(hooks.loadNearbyPoints);
}

void NearbyPointsMapModel::setLocationService(LocationService *service)
{
    m_location = service;
    // The follower gets the same service, so the followed position and the model's own fixes come
    // from one source.
    m_userPosition.setLocationService(service);
}

// Changes only the fallback that runStart reads when no centre is stored. A call after that point
// moves neither the camera nor the search centre.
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
    // Cuts all connections from the old map to this model, so its later moves and taps no longer
    // change the search centre or the popups.
    if (m_map)
        disconnect(m_map, nullptr, this, nullptr);
    m_map = map;
    if (map) {
        connect(map, &TileMap::moveEnded, this, &NearbyPointsMapModel::onMapMoveEnded);
        connect(map, &TileMap::tapped, this, &NearbyPointsMapModel::mapTapped);
        connect(map, &TileMap::mapReady, this, &NearbyPointsMapModel::onMapReady);
        // A map that became ready before it was set here may not signal it again, so the handler
        // is queued by hand. It runs after mapChanged has gone out, and its own guard makes a
        // second call harmless.
        if (map->isReady())
            QMetaObject::invokeMethod(this, &NearbyPointsMapModel::onMapReady, Qt::QueuedConnection);
    }
    emit mapChanged();
}

void NearbyPointsMapModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit stateChanged();
}

void NearbyPointsMapModel::onMapReady()
{
    if (m_mapReady || m_mobile)
        return;
    m_mapReady = true;
    emit stateChanged();
    // A centre loaded before the map was ready is applied now.
    if (m_pendingCamera) {
        // The binding holds a copy of the pair, so the optional can be emptied before the camera
        // moves.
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
    // The debouncer weighs the camera against the current search centre. Only StoreZoomOnly is
    // handled here, at once; a move that calls for a reload comes back later through
    // onDebounceFired.
    if (m_moves.moveEnded(camera, zoom, m_searchCenter) != MoveDebouncer::Action::StoreZoomOnly)
        return;
    // The mobile write takes centre and zoom together, so the centre goes along, snapped; desktop
    // writes the zoom alone.
    if (m_mobile)
        detach(m_storage.persist(MapSnapping::snap(camera), MapPersistKind::mapInteraction, zoom));
    else
        detach(m_storage.saveZoom(zoom));
}

// Sets the new centre and queues the load before anything is written, so slow storage does not
// hold back the points.
QCoro::Task<void> NearbyPointsMapModel::onDebounceFired(GeoPoint center, double zoom)
{
    QPointer<NearbyPointsMapModel> self(this);
    m_searchCenter = center;
    emit stateChanged();
    loadNearbyPoints(center);
    if (m_mobile) {
        co_await m_storage.persist(center, MapPersistKind::mapInteraction, zoom);
        co_return;
    }
    // The two desktop writes run one after the other, and the second is left out if the model is
    // gone by then.
    co_await m_storage.saveCenter(center);
    if (!self)
        co_return;
    co_await m_storage.saveZoom(zoom);
}

// Reloads without the debounce used for map moves. Several quick steps queue several loads, and
// each takes the radius that is current when it runs.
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
    // Zooms around the search centre, not the camera's present centre, so a map that was panned a
    // little goes back to it. From zoom 11, a delta of +1 moves to 12 and stores 12.
    moveCamera(m_searchCenter, zoom);
    detach(m_storage.saveZoom(zoom));
}

void NearbyPointsMapModel::clusterTapped(const QVariantList &bounds)
{
    // The list comes from QML without a checked length. Four numbers are needed, read as two
    // latitude and longitude pairs: the south-west corner, then the north-east one.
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

// --- loads -------------------------------------------------------------------------------

void NearbyPointsMapModel::loadNearbyPoints(GeoPoint center)
{
    // After the current frame; the radius is read when it runs.
    QTimer::singleShot(0, this, [this, center] {
        // The model is the timer's context object, so a model destroyed before the timer fires
        // gets no call. The signal goes out first, then the optional hook runs with the same
        // values.
        const QString radius = MapSnapping::decimalText(m_radius);
        emit loadRequested(center.latitude, center.longitude, radius);
        if (m_loadNearbyPoints)
            detach(m_loadNearbyPoints(center, radius));
    });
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
    // The text is copied before it is cleared, and the bar closes before the request starts, so
    // closing does not wait for the network. With nothing typed the bar just closes, because
    // runSearch returns at once.
    const QString text = m_searchText;
    m_searchOpen = false;
    m_searchText.clear();
    emit stateChanged();
    detach(runSearch(text));
}

// Takes the text by value: the coroutine still needs it for the dialog after the request, when a
// caller's string may be gone.
QCoro::Task<void> NearbyPointsMapModel::runSearch(QString text)
{
    QPointer<NearbyPointsMapModel> self(this);
    // A text of blanks alone ends here on mobile but is sent on desktop. The trimmed copy serves
    // only this test; the request gets the text as typed.
    if (m_mobile ? text.trimmed().isEmpty() : text.isEmpty())
        co_return;
    // Created at the first search and reused afterwards; as a child object it is deleted with the
    // model.
    if (!m_nam)
        m_nam = new QNetworkAccessManager(this);
    // The empty value on desktop makes fetch leave the header unset.
    const QByteArray userAgent = m_mobile ? QByteArrayLiteral("TaskloraApp/1.0") : QByteArray();
    const PlaceSearch::Result result = co_await PlaceSearch::fetch(*m_nam, m_geocodingServer, text, userAgent);
    if (!self)
        co_return;
    if (result.outcome == PlaceSearch::Outcome::Found) {
        m_searchCenter = result.position;
        emit stateChanged();
        moveCamera(result.position, fixZoom);
        loadNearbyPoints(result.position);
        // Mobile stores the centre and the zoom of the result; desktop stores the centre only, so
        // its stored zoom stays as it was.
        if (m_mobile)
            co_await m_storage.persist(result.position, MapPersistKind::search, fixZoom);
        else
            co_await m_storage.saveCenter(result.position);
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
    // Reached for DecodeError, since Found has returned above. Its text also covers time-outs,
    // oversized answers and network errors.
    default:
        showDialog(QStringLiteral("Error"), result.errorText);
        break;
    }
}
