// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "location_permission.h"
#include "map_persist_kind.h"
#include "map_popup_controller.h"
#include "move_debounce_timer.h"
#include "nearby_map_storage.h"
#include "tile_map.h"
#include "user_position_follower.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <optional>

class LocationService;
class QNetworkAccessManager;

// The decisions of the nearby-points map (desktop and tablet; `mobile` for the phone
// layout): start sequence, search centre and radius, debounced reloads, stored viewport,
// location permission and fixes, place search. The QML view draws what it says.
class NearbyPointsMapModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool mobile READ isMobile WRITE setMobile NOTIFY stateChanged)
    Q_PROPERTY(TileMap *map READ map WRITE setMap NOTIFY mapChanged)
    Q_PROPERTY(MapPopupController *popupController MEMBER m_popupController NOTIFY stateChanged)
    Q_PROPERTY(double searchLatitude READ searchLatitude NOTIFY stateChanged)
    Q_PROPERTY(double searchLongitude READ searchLongitude NOTIFY stateChanged)
    Q_PROPERTY(double radius READ radius NOTIFY stateChanged)
    Q_PROPERTY(bool mapReady READ isMapReady NOTIFY stateChanged)
    Q_PROPERTY(bool locationGranted READ isLocationGranted NOTIFY stateChanged)
    Q_PROPERTY(bool showLocationLayer READ showLocationLayer NOTIFY stateChanged)
    Q_PROPERTY(UserPositionFollower *userPosition READ userPosition CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY stateChanged)
    Q_PROPERTY(bool searchOpen READ isSearchOpen NOTIFY stateChanged)
    Q_PROPERTY(double startLatitude MEMBER m_startLatitude NOTIFY inputsChanged)
    Q_PROPERTY(double startLongitude MEMBER m_startLongitude NOTIFY inputsChanged)
    Q_PROPERTY(double startRadius MEMBER m_startRadius NOTIFY inputsChanged)
    Q_PROPERTY(double startZoom MEMBER m_startZoom NOTIFY inputsChanged)
    Q_PROPERTY(QString locationDialogTitle MEMBER m_dialogTitle NOTIFY inputsChanged)
    Q_PROPERTY(QString locationDialogMessage MEMBER m_dialogMessage NOTIFY inputsChanged)
    Q_PROPERTY(QString geocodingServer MEMBER m_geocodingServer NOTIFY inputsChanged)

public:
    static constexpr double defaultLatitude = 36.78287;
    static constexpr double defaultLongitude = 3.06879;
    static constexpr double fixZoom = 11;
    static constexpr std::chrono::milliseconds fixTimeLimit{15000};

    explicit NearbyPointsMapModel(QObject *parent = nullptr);

    void setHooks(NearbyPointsMapHooks hooks);
    void setLocationService(LocationService *service);
    void setStartCenter(GeoPoint p);

    bool isMobile() const { return m_mobile; }
    void setMobile(bool mobile);
    TileMap *map() const { return m_map; }
    void setMap(TileMap *map);
    GeoPoint searchCenter() const { return m_searchCenter; }
    double searchLatitude() const { return m_searchCenter.latitude; }
    double searchLongitude() const { return m_searchCenter.longitude; }
    double radius() const { return m_radius; }
    bool isMapReady() const { return m_mapReady; }
    bool isLocationGranted() const { return LocationPermissions::isGranted(m_lastPermission); }
    bool showLocationLayer() const { return UserPositionFollower::layerGranted(); }
    // A move-end has armed the reload timer and it has not fired yet.
    bool reloadPending() const { return m_moves.isPending(); }
    UserPositionFollower *userPosition() { return &m_userPosition; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isSearchOpen() const { return m_searchOpen; }

    // The view has started: the start sequence runs from the event loop.
    Q_INVOKABLE void start();
    // A gesture of the map has ended (connected to the map's moveEnded).
    Q_INVOKABLE void onMapMoveEnded();
    // The radius slider moved to another stop.
    Q_INVOKABLE void setRadiusFromSlider(double meters);
    Q_INVOKABLE void zoomIn() { zoomBy(+1); }
    Q_INVOKABLE void zoomOut() { zoomBy(-1); }
    // [south, west, north, east] of the tapped cluster's pins: the camera fits them.
    Q_INVOKABLE void clusterTapped(const QVariantList &bounds);
    Q_INVOKABLE void mapTapped();
    Q_INVOKABLE void markerTapped(int index);
    Q_INVOKABLE void handleLocationButton();
    Q_INVOKABLE void searchLocation(const QString &text);
    // Mobile: opens the bar, or closes it and searches for what was typed.
    Q_INVOKABLE void toggleSearch();

    // The coroutines behind the buttons, for callers that wait.
    QCoro::Task<void> runStart();
    QCoro::Task<void> runLocationButton();
    QCoro::Task<void> runSearch(QString text);

signals:
    void stateChanged();
    void inputsChanged();
    void mapChanged();
    void dialogRequested(const QString &title, const QString &message);
    // Every load, also when a loader hook is set.
    void loadRequested(double latitude, double longitude, const QString &radius);

private:
    QCoro::Task<void> initPermissionOnce();
    QCoro::Task<void> initLocation();
    QCoro::Task<void> onDebounceFired(GeoPoint center, double zoom);
    void loadNearbyPoints(GeoPoint center);
    // A position fix: the search centre, the points around it and the camera follow it.
    void showFix(GeoPoint position, LocationPermission permission);
    void moveCamera(GeoPoint c, double zoom);
    void zoomBy(double delta);
    void showDialog(const QString &title, const QString &message);
    void showLocationDialog();
    void onMapReady();

    NearbyMapStorage m_storage;
    std::function<QCoro::Task<void>(GeoPoint center, QString radius)> m_loadNearbyPoints;
    QPointer<LocationService> m_location;
    QPointer<TileMap> m_map;
    QPointer<MapPopupController> m_popupController;
    QNetworkAccessManager *m_nam = nullptr;

    bool m_mobile = false;
    double m_startLatitude = defaultLatitude;
    double m_startLongitude = defaultLongitude;
    double m_startRadius = 10000;
    double m_startZoom = fixZoom;
    QString m_dialogTitle;
    QString m_dialogMessage;
    QString m_geocodingServer;

    GeoPoint m_searchCenter{defaultLatitude, defaultLongitude};
    double m_radius = 0;
    bool m_mapReady = false;
    std::optional<LocationPermission> m_lastPermission;
    QString m_searchText;
    bool m_searchOpen = false;
    std::optional<std::pair<GeoPoint, double>> m_pendingCamera;
    bool m_started = false;
    UserPositionFollower m_userPosition{this};
    MoveDebounceTimer m_moves;
};
