// SPDX-License-Identifier: MIT
#include "home_map_controller.h"

#include "core/config/client_app_config.h"
#include "core/links/new_mission_place.h"
#include "core/location/home_location.h"
#include "core/missions/mission_failure.h"
#include "core/repositories/map_session_repository_impl.h"
#include "core/scope/user_scope.h"
#include "home_map_camera.h"
#include "home_pin_style.h"
#include "home_pins_store.h"
#include "initial_map_position.h"
#include "map/location_service.h"
#include "map/map_popup_controller.h"
#include "map/map_process_state.h"
#include "map/map_snapping.h"
#include "map/nearby_map_storage.h"
#include "map/nearby_points_map_model.h"
#include "map/tile_map.h"
#include "services/locator/locator.h"
#include "services/storage/storage_service.h"

#include <QDebug>

#include <stdexcept>
#include <utility>

namespace {

// A failed load as the desktop and tablet pass it on.
class HomeMapLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString homeMapUserKey(const UserScope *scope)
{
    return scope && scope->signedIn() ? scope->userId() : InitialMapPosition::signedOutKey;
}

std::shared_ptr<StorageService> homeStorage()
{
    return Locator::instance().find<StorageService>();
}

} // namespace

HomeMapController::HomeMapController(QObject *parent)
    : QObject(parent), m_scope(this, ScopedStore<UserScope, &UserScope::userReloaded>::Follow{}),
      m_userId(homeMapUserKey(m_scope.get())),
      m_camera(this,
               {.changed = {},
                .replaced = {},
                .find = [this](HomeMapCamera *inScope) -> HomeMapCamera * {
                    return homeMapUserKey(m_scope.get()) == m_userId ? inScope : nullptr;
                }}),
      m_provider(this, [this] { onStateChanged(); }),
      m_filters([this] { return m_provider.get(); },
                [this](GeoPoint centre, double radius) { return fetchPinsAndMissions(centre, radius); })
{
    // Without the missions feature (an isolated view) the map stays empty.
    onStateChanged();
    connect(&m_loadWatch, &LoadWatch::retryRequested, this, [this] {
        if (m_tileMap)
            m_tileMap->retryTiles();
        if (!m_lastArea)
            return;
        const auto [centre, radius] = *m_lastArea;
        retryLoad(centre, radius);
    });
}

QCoro::Task<> HomeMapController::retryLoad(GeoPoint centre, double radius)
{
    try {
        co_await fetchPinsAndMissions(centre, radius);
    } catch (const std::exception &) {
        // Shown by the load watch.
    }
}

HomeMapController::~HomeMapController() = default;

void HomeMapController::keepCamera()
{
    // A map that has started (it has loaded once) shows where the user left it.
    const TileMap *map = m_mapModel ? m_mapModel->map() : nullptr;
    if (m_mapLoaded && m_camera && map)
        m_camera->keep(map->center(), map->zoom());
}

void HomeMapController::setLayout(ResponsiveLayout::Variant layout)
{
    const bool first = !std::exchange(m_layoutGiven, true);
    if (layout != m_layout) {
        m_layout = layout;
        emit layoutChanged();
        emit itemsChanged();
    }
    // The page names its layout as soon as it makes this controller. The desktop map starts on
    // the view it was left at or on its fixed centre, both known now: its first load leaves
    // while the rest of the page is made, and is back for the page's first frame.
    if (first && layout == ResponsiveLayout::Desktop)
        loadStartArea();
}

QCoro::Task<> HomeMapController::loadStartArea()
{
    QPointer<HomeMapController> self(this);
    const NearbyMapStorage storage(storageHooks());
    const NearbyMapStorage::Camera camera = co_await storage.readCamera();
    // The map may have loaded by itself meanwhile.
    if (!self || m_lastArea)
        co_return;
    const std::pair<GeoPoint, double> area{camera.center.value_or(GeoPoint{m_desktopLatitude, m_desktopLongitude}),
                                           MapSnapping::decimalText(m_startRadius).toDouble()};
    QCoro::Task<> load = fetchPinsAndMissions(area.first, area.second, true);
    // Noted once the load has begun: a load forgets the start area as it begins.
    m_startArea = area;
    try {
        co_await std::move(load);
    } catch (const std::exception &) {
        // Shown by the load watch; the map's own first load then asks again.
        if (self && m_startArea == area)
            m_startArea.reset();
    }
}

void HomeMapController::setPopupController(MapPopupController *controller)
{
    if (controller == m_popups)
        return;
    m_popups = controller;
    emit popupControllerChanged();
}

void HomeMapController::setMapModel(NearbyPointsMapModel *model)
{
    if (model == m_mapModel)
        return;
    if (m_mapModel)
        disconnect(m_mapModel, &NearbyPointsMapModel::mapChanged, this, &HomeMapController::watchTiles);
    m_mapModel = model;
    hookMap();
    if (m_mapModel)
        connect(m_mapModel, &NearbyPointsMapModel::mapChanged, this, &HomeMapController::watchTiles);
    watchTiles();
    emit mapModelChanged();
}

void HomeMapController::watchTiles()
{
    TileMap *map = m_mapModel ? m_mapModel->map() : nullptr;
    if (map == m_tileMap)
        return;
    if (m_tileMap) {
        disconnect(m_tileMap, &TileMap::tilesAwaitedChanged, this, &HomeMapController::updateLoading);
        disconnect(m_tileMap, &TileMap::cameraChanged, this, &HomeMapController::keepCamera);
    }
    m_tileMap = map;
    if (map) {
        connect(map, &TileMap::tilesAwaitedChanged, this, &HomeMapController::updateLoading);
        connect(map, &TileMap::cameraChanged, this, &HomeMapController::keepCamera);
    }
    updateLoading();
    keepCamera();
}

void HomeMapController::updateLoading()
{
    // A failure of the pins shows (with its Retry, which asks for the tiles too) even while
    // tiles are awaited.
    const bool tiles = m_tileMap && m_tileMap->tilesAwaited() && !m_loadWatch.failure();
    m_loadWatch.setLoading(m_pinsLoading || tiles);
}

NearbyPointsMapHooks HomeMapController::storageHooks()
{
    QPointer<HomeMapController> self(this);
    NearbyPointsMapHooks hooks;
    // A map built over another one of this user (a child route's page over the home map, the
    // other layout after a resize) starts where that one shows, at its zoom: opening and
    // closing a panel or a sheet never moves what the user looks at.
    // The map's own remembered centre, zoom and permission: a store that cannot be read or
    // written (no key service) must not keep the map from starting and loading.
    hooks.getDouble = [self](const QString &key) { return rememberedDouble(self, key); };
    hooks.setDouble = [](QString key, double value) -> QCoro::Task<void> {
        try {
            if (const auto storage = homeStorage())
                co_await storage->setDouble(key, value);
        } catch (const std::exception &) {
        }
    };
    hooks.getInt = [](QString key) -> QCoro::Task<std::optional<int>> {
        try {
            if (const auto storage = homeStorage()) {
                const auto value = co_await storage->getInt(key);
                co_return value ? std::optional<int>(int(*value)) : std::nullopt;
            }
        } catch (const std::exception &) {
        }
        co_return std::nullopt;
    };
    hooks.setInt = [](QString key, int value) -> QCoro::Task<void> {
        try {
            if (const auto storage = homeStorage())
                co_await storage->setInt(key, value);
        } catch (const std::exception &) {
        }
    };
    return hooks;
}

QCoro::Task<std::optional<double>> HomeMapController::rememberedDouble(QPointer<HomeMapController> self, QString key)
{
    const HomeMapCamera *camera = self ? self->m_camera.get() : nullptr;
    if (const auto last = camera ? camera->last() : std::nullopt) {
        if (key == QLatin1String("center_lat"))
            co_return last->centre.latitude;
        if (key == QLatin1String("center_lng"))
            co_return last->centre.longitude;
        if (key == QLatin1String("map_zoom"))
            co_return last->zoom;
    }
    try {
        if (const auto storage = homeStorage())
            co_return co_await storage->getDouble(key);
    } catch (const std::exception &) {
    }
    co_return std::nullopt;
}

QCoro::Task<> HomeMapController::loadNearbyArea(QPointer<HomeMapController> self, GeoPoint centre, QString radius)
{
    if (!self)
        co_return;
    self->m_mapLoaded = true;
    self->keepCamera();
    // The map's first load, once its start sequence has run, for the area the desktop's start
    // load asks for: it is that load.
    const auto start = std::exchange(self->m_startArea, std::nullopt);
    if (start && *start == std::make_pair(centre, radius.toDouble()))
        co_return;
    QCoro::Task<> fetching = self->fetchPinsAndMissions(centre, radius.toDouble());
    co_await std::move(fetching);
}

QCoro::Task<> HomeMapController::persistViewport(QPointer<HomeMapController> self, double lat, double lng, double zoom,
                                                 MapPersistKind kind)
{
    if (!self)
        co_return;
    co_await persistHomeMapViewportForUser(self->m_sessions, self->m_userId, kind, lat, lng, zoom);
}

void HomeMapController::hookMap()
{
    if (!m_mapModel)
        return;
    QPointer<HomeMapController> self(this);
    NearbyPointsMapHooks hooks = storageHooks();
    hooks.loadNearbyPoints
        = [self](GeoPoint centre, QString radius) { return loadNearbyArea(self, centre, std::move(radius)); };
    if (isMobile()) {
        hooks.persistViewport = [self](double lat, double lng, double zoom, MapPersistKind kind) {
            return persistViewport(self, lat, lng, zoom, kind);
        };
    }
    m_mapModel->setHooks(std::move(hooks));
    m_mapModel->setLocationService(HomeLocation::service());
    m_mapModel->setProperty("geocodingServer", geocodingServer());
}

QString HomeMapController::tileServer() const
{
    const auto config = Locator::instance().find<ClientAppConfig>();
    return config ? config->tileServer() : QString();
}

QString HomeMapController::geocodingServer() const
{
    const auto config = Locator::instance().find<ClientAppConfig>();
    return config ? config->geocodingServer() : QString();
}

// --- loads -------------------------------------------------------------------------------

QCoro::Task<> HomeMapController::fetchPinsAndMissions(GeoPoint centre, double radius, bool firstLoad)
{
    // Any other load after the start load (a filter, a move) asks for itself.
    m_startArea.reset();
    QPointer<HomeMapController> self(this);
    const bool mobile = isMobile();
    HomePinsStore *provider = m_provider.get();
    if (!provider)
        co_return;
    m_lastArea = std::make_pair(centre, radius);
    const int load = ++m_loadCount;
    m_pinsLoading = true;
    m_loadWatch.setFailure(std::nullopt);
    updateLoading();
    std::optional<FailureStatus> failure;
    try {
        QCoro::Task<std::optional<FailureStatus>> loading
            = provider->loadHomeMap(centre, Decimal::fromDouble(radius), firstLoad);
        failure = co_await std::move(loading);
    } catch (...) {
        failure = missionfailure::statusOf(std::current_exception());
    }
    if (!self)
        co_return;
    // Only the latest load speaks for the map; an earlier one ending changes nothing.
    if (load == m_loadCount) {
        m_pinsLoading = false;
        m_loadWatch.setFailure(failure);
        updateLoading();
    }
    if (!failure) {
        // The back end answers again: the tiles it left unanswered are asked for again.
        if (m_tileMap)
            m_tileMap->retryTiles();
        co_return;
    }
    if (mobile) {
        qDebug().noquote() << QStringLiteral("fetchPinsAndMissions error: ") + failure->text();
        co_return;
    }
    throw HomeMapLoadError(failure->text().toStdString());
}

// --- markers -----------------------------------------------------------------------------

void HomeMapController::onStateChanged()
{
    // The store's markers: another scope's store brings other ones.
    MapMarkerModel *now = markers();
    if (now != m_markers) {
        disconnect(m_markersReset);
        m_markers = now;
        if (now)
            m_markersReset = connect(now, &QAbstractItemModel::modelReset, this, &HomeMapController::itemsChanged);
        emit itemsChanged();
    }
    m_filters.sync();
}

MapMarkerModel *HomeMapController::markers() const
{
    return m_provider ? m_provider->markers() : nullptr;
}

int HomeMapController::itemCount() const
{
    const MapMarkerModel *m = markers();
    return m ? m->count() : 0;
}

bool HomeMapController::animatesPins() const
{
    return HomePinStyles::markerKind(true, isTablet()) == HomeMarkerKind::AnimatedMission;
}

bool HomeMapController::hasAnimatedPins() const
{
    const MapMarkerModel *m = markers();
    return animatesPins() && m && m->hasAnimated();
}

// --- cards -------------------------------------------------------------------------------

HomePopupCard HomeMapController::card(int index) const
{
    if (!m_provider)
        return {};
    const auto &pins = m_provider->state().allPinsList;
    if (index < 0 || index >= pins.size())
        return {};
    const DisplayPin &pin = *pins.at(index);
    HomePopupCardInput in;
    in.layout = m_layout;
    in.isMission = pin.myPinType == MyPinType::mission;
    // Whether the scope whose pins the map shows is a signed-in user's.
    in.signedIn = m_scope && m_scope->signedIn();
    in.id = pin.id;
    in.title = pin.title;
    in.description = pin.description;
    if (pin.files && !pin.files->isEmpty())
        in.firstFileId = pin.files->first().fileId();
    in.createdDate = pin.createdDate;
    in.pinDate = pin.pinDate;
    in.category = pin.category;
    return HomePopupCard::build(in);
}

QVariantMap HomeMapController::cardAt(int index) const
{
    const HomePopupCard c = card(index);
    const char *pictures[] = {"photo", "asset", "icon"};
    return {
        {QStringLiteral("picture"), QString::fromLatin1(pictures[int(c.picture)])},
        {QStringLiteral("photoPath"), c.photoPath},
        {QStringLiteral("photoCrop"), c.photoCrop},
        {QStringLiteral("assetPath"), c.assetPath},
        {QStringLiteral("assetSize"), c.assetSize},
        {QStringLiteral("iconName"), c.iconName},
        {QStringLiteral("title"), c.title},
        {QStringLiteral("dateText"), c.dateText},
        {QStringLiteral("description"), c.description},
        {QStringLiteral("noDescription"), c.noDescription},
        {QStringLiteral("blurred"), c.blurred},
        {QStringLiteral("hasButton"), c.hasButton},
        {QStringLiteral("buttonLabelKey"), c.buttonLabelKey},
        {QStringLiteral("buttonTone"), int(c.buttonTone)},
        {QStringLiteral("overlayLabel"), c.overlayLabel},
    };
}

void HomeMapController::openCard(int index)
{
    if (!m_provider)
        return;
    const auto &pins = m_provider->state().allPinsList;
    if (index < 0 || index >= pins.size())
        return;
    const HomePopupCard c = card(index);
    if (c.closePopupsFirst && m_popups)
        m_popups->hideAllPopups();
    if (!c.routeName.isEmpty())
        emit navigateNamed(c.routeName, c.routeParameters);
    else if (!c.location.isEmpty())
        emit navigateLocation(c.location);
}

// --- add mission ---------------------------------------------------------------------------

void HomeMapController::addMission()
{
    if (m_popups)
        m_popups->hideAllPopups();
    // The form opens at once on every layout: a fix can take as long as its time limit (a
    // desktop without a position source answers only then), and the button must answer now.
    emit navigateNamed(QStringLiteral("addMissionFromHome"), {});
    LocationService *location = HomeLocation::service();
    // The desktop form prefills its own place; on the tablet and the phone a fresh fix fills it
    // when the map views were granted location access (the permission they remember).
    const bool granted = LocationPermissions::isGranted(MapProcessState::instance().rememberedPermission());
    if ((!isMobile() && !isTablet()) || !granted || !m_provider || !location)
        return;
    [](std::shared_ptr<NewMissionPlace> place, QPointer<LocationService> location) -> QCoro::Task<> {
        try {
            const GeoPoint fix = co_await location->currentPosition(HomeLocation::fixTimeLimit);
            if (place)
                co_await place->setPlace(fix.latitude, fix.longitude);
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("GPS prefill failed: ") + QString::fromUtf8(e.what());
        }
    }(Locator::instance().find<NewMissionPlace>(), location);
}
