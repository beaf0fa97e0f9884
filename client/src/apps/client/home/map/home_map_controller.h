// SPDX-License-Identifier: MIT
#pragma once

#include "components/responsive_layout.h"
#include "core/helpers/load_watch.h"
#include "core/scope/scoped_store.h"
#include "home_map_filters.h"
#include "home_popup_card.h"
#include "map/geo_point.h"
#include "map/map_marker_model.h"
#include "map/map_popup_controller.h"
#include "map/nearby_points_map_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class MapSessionRepository;
class HomeMapCamera;
class HomePinsStore;
class TileMap;

// The decisions of one home map layout (desktop, tablet or mobile): it wires the shared map
// view to the map's pins store and the map session, hands the map the store's markers and
// says whether this layout makes them pulse, builds the popup cards, owns the filters and runs
// the add-mission button. The QML layouts only draw what it says and navigate where it tells them.
class HomeMapController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The user the map's view is saved for: the scope's when the layout was built, "null"
    // signed out. Another user gets new layouts.
    Q_PROPERTY(QString userId READ userId CONSTANT)
    Q_PROPERTY(ResponsiveLayout::Variant layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(NearbyPointsMapModel *mapModel READ mapModel WRITE setMapModel NOTIFY mapModelChanged)
    Q_PROPERTY(
        MapPopupController *popupController READ popupController WRITE setPopupController NOTIFY popupControllerChanged)
    // The current scope's markers, in the order of its pins; none without the missions feature.
    Q_PROPERTY(MapMarkerModel *markers READ markers NOTIFY itemsChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    // Whether this layout draws the mission pins pulsing (the tablet draws every pin still).
    Q_PROPERTY(bool animatesPins READ animatesPins NOTIFY layoutChanged)
    // Some shown pin pulses: the map's pulse runs.
    Q_PROPERTY(bool hasAnimatedPins READ hasAnimatedPins NOTIFY itemsChanged)
    Q_PROPERTY(HomeMapFilters *filters READ filters CONSTANT)
    // The pins' load and the map's tiles: loading, then failed or slow with Retry.
    Q_PROPERTY(LoadWatch *loadWatch READ loadWatch CONSTANT)
    Q_PROPERTY(QString tileServer READ tileServer CONSTANT)
    Q_PROPERTY(QString geocodingServer READ geocodingServer CONSTANT)
    Q_PROPERTY(double desktopStartLatitude MEMBER m_desktopLatitude CONSTANT)
    Q_PROPERTY(double desktopStartLongitude MEMBER m_desktopLongitude CONSTANT)
    Q_PROPERTY(double startRadius MEMBER m_startRadius CONSTANT)

public:
    static constexpr double defaultRadius = HomeMapFilters::defaultRadius;
    static constexpr double desktopLatitude = 36.78287;
    static constexpr double desktopLongitude = 3.06879;

    explicit HomeMapController(QObject *parent = nullptr);
    ~HomeMapController() override;

    QString userId() const { return m_userId; }
    ResponsiveLayout::Variant layout() const { return m_layout; }
    void setLayout(ResponsiveLayout::Variant layout);
    NearbyPointsMapModel *mapModel() const { return m_mapModel; }
    void setMapModel(NearbyPointsMapModel *model);
    MapPopupController *popupController() const { return m_popups; }
    void setPopupController(MapPopupController *controller);
    MapMarkerModel *markers() const;
    int itemCount() const;
    bool animatesPins() const;
    bool hasAnimatedPins() const;
    HomeMapFilters *filters() { return &m_filters; }
    LoadWatch *loadWatch() { return &m_loadWatch; }
    QString tileServer() const;
    QString geocodingServer() const;

    // The map view's reload: remembers centre and radius in the mission state and loads what
    // the type filter asks for. Desktop and tablet pass a failure on (the filters keep their
    // popup open); mobile writes it to the debug output and goes on.
    // `firstLoad`: the page's start load, which takes the answer of the same load still running
    // for a page made before this one.
    QCoro::Task<> fetchPinsAndMissions(GeoPoint centre, double radius, bool firstLoad = false);

    // The card of the marker at `index` of `markers`, as a map of HomePopupCard's fields.
    Q_INVOKABLE QVariantMap cardAt(int index) const;
    HomePopupCard card(int index) const;
    // The card's button (or the mobile card's tap).
    Q_INVOKABLE void openCard(int index);

    Q_INVOKABLE void addMission();

    // Tests: the session store used for the mobile viewport.
    void setSessionRepository(std::shared_ptr<MapSessionRepository> repository) { m_sessions = std::move(repository); }

signals:
    void layoutChanged();
    void mapModelChanged();
    void popupControllerChanged();
    void itemsChanged();
    void navigateNamed(const QString &name, const QVariantMap &pathParameters);
    void navigateLocation(const QString &location);

private:
    QCoro::Task<> retryLoad(GeoPoint centre, double radius);
    // The desktop's first load, sent while its page is made (setLayout).
    QCoro::Task<> loadStartArea();
    // The map's remembered centre, zoom and permission, read and written for this user.
    NearbyPointsMapHooks storageHooks();
    // What the hooks run, with the controller as a parameter: a hook's closure may be gone
    // before its coroutine ends.
    static QCoro::Task<std::optional<double>> rememberedDouble(QPointer<HomeMapController> self, QString key);
    static QCoro::Task<> loadNearbyArea(QPointer<HomeMapController> self, GeoPoint centre, QString radius);
    static QCoro::Task<> persistViewport(QPointer<HomeMapController> self, double lat, double lng, double zoom,
                                         MapPersistKind kind);
    void onStateChanged();
    void hookMap();
    // Follows the tiles of the map view's map into the load watch.
    void watchTiles();
    void updateLoading();
    // Keeps where this map shows in its scope, once it has loaded.
    void keepCamera();
    bool isMobile() const { return m_layout == ResponsiveLayout::Mobile || m_layout == ResponsiveLayout::None; }
    bool isTablet() const { return m_layout == ResponsiveLayout::Tablet; }

    // Whose map this is: the scope now, read at each use.
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
    QString m_userId;
    ResponsiveLayout::Variant m_layout = ResponsiveLayout::Desktop;
    // The last camera of the scope this layout was built for, never the next user's: followed
    // only while the scope is that user's.
    ScopedStore<HomeMapCamera, &QObject::destroyed> m_camera;
    QPointer<NearbyPointsMapModel> m_mapModel;
    QPointer<MapPopupController> m_popups;
    // The map outlives a sign-in: it draws whatever the current scope's holder holds.
    ScopedStore<HomePinsStore> m_provider;
    std::shared_ptr<MapSessionRepository> m_sessions;
    // The markers whose changes are announced as itemsChanged.
    QPointer<MapMarkerModel> m_markers;
    QMetaObject::Connection m_markersReset;
    HomeMapFilters m_filters;
    LoadWatch m_loadWatch;
    bool m_pinsLoading = false;
    QPointer<TileMap> m_tileMap;
    // The last area asked for, loaded again on Retry.
    std::optional<std::pair<GeoPoint, double>> m_lastArea;
    bool m_layoutGiven = false;
    // The map has asked for a load: its start sequence has run.
    bool m_mapLoaded = false;
    // The area of the start load, until the next load: the map's first one joins it.
    std::optional<std::pair<GeoPoint, double>> m_startArea;
    int m_loadCount = 0;
    double m_desktopLatitude = desktopLatitude;
    double m_desktopLongitude = desktopLongitude;
    double m_startRadius = defaultRadius;
};
