// SPDX-License-Identifier: MIT
// The nearby-points map's decisions: start sequence with stored keys, permission and
// location dialogs, debounced reloads, zoom and radius, place search over loopback.
#include "../map_common/fake_location_service.h"
#include "map/map_popup_controller.h"
#include "map/map_process_state.h"
#include "map/map_snapping.h"
#include "map/nearby_points_map_model.h"
#include "map/tile_map.h"
#include "services/config/environment.h"
#include "test_backend.h"

#include <QScopeGuard>
#include <QtTest>

namespace {

// In-memory stand-in for the encrypted store, keeping the order of writes.
struct MemoryStore {
    QHash<QString, QVariant> values;
    QStringList writes;
    void bind(NearbyPointsMapHooks &h)
    {
        h.getDouble = [this](const QString &k) -> QCoro::Task<std::optional<double>> {
            if (!values.contains(k))
                co_return std::nullopt;
            co_return values.value(k).toDouble();
        };
        h.setDouble = [this](const QString &k, double v) -> QCoro::Task<void> {
            values.insert(k, v);
            writes << k;
            co_return;
        };
        h.getInt = [this](const QString &k) -> QCoro::Task<std::optional<int>> {
            if (!values.contains(k))
                co_return std::nullopt;
            co_return values.value(k).toInt();
        };
        h.setInt = [this](const QString &k, int v) -> QCoro::Task<void> {
            values.insert(k, v);
            writes << k;
            co_return;
        };
    }
};

struct Persisted {
    double lat, lng, zoom;
    MapPersistKind kind;
};

struct Fixture {
    MemoryStore store;
    FakeLocationService location;
    TileMap map;
    NearbyPointsMapModel model;
    QList<std::pair<GeoPoint, QString>> loads;
    QList<Persisted> persisted;
    QList<std::pair<QString, QString>> dialogs;

    explicit Fixture(bool mobile = false)
    {
        MapProcessState::instance().resetForTests();
        map.setSize(QSizeF(800, 600));
        NearbyPointsMapHooks hooks;
        store.bind(hooks);
        hooks.loadNearbyPoints = [this](GeoPoint c, QString r) -> QCoro::Task<void> {
            loads.append({c, r});
            co_return;
        };
        hooks.persistViewport = [this](double la, double ln, double z, MapPersistKind k) -> QCoro::Task<void> {
            persisted.append({la, ln, z, k});
            co_return;
        };
        model.setHooks(hooks);
        model.setMobile(mobile);
        model.setLocationService(&location);
        model.setMap(&map);
        model.setProperty("locationDialogTitle", QStringLiteral("T"));
        model.setProperty("locationDialogMessage", QStringLiteral("M"));
        QObject::connect(&model, &NearbyPointsMapModel::dialogRequested, &model,
                         [this](const QString &t, const QString &m) {
                             dialogs.append({t, m});
                         });
    }
    // Runs the start sequence to its end, and then the loads it queued.
    void start()
    {
        auto task = model.runStart();
        QTRY_VERIFY(task.isReady());
        runQueued();
    }
    // Everything here answers at once; what the model defers (its loads, after the current frame)
    // is posted on the event loop. One deliberate turn runs what is posted by now, so a check
    // after it sees every load and write there was going to be.
    static void runQueued() { QCoreApplication::sendPostedEvents(); }
};

} // namespace

class MapViewModelTest : public QObject {
    Q_OBJECT
private slots:
    void startWithoutStoredValuesWaitsForReady();
    void startWithOnlyOneStoredCoordinateUsesStartCenter();
    void startWithStoredPermissionEqualToCurrentTakesNoFix();
    void firstRunRequestsAndStoresPermissionBeforeTheFix();
    void locationDialogsOncePerProcess_data();
    void locationDialogsOncePerProcess();
    void fixErrorShowsErrorDialog();
    void noPositionSourceStartsQuietlyAtTheStartPlace();
    void userPositionFollowsTheRememberedPermission();
    void locationButton();
    void threeQuickDragsLoadOnce();
    void moveInsideCellStoresZoomOnly();
    void mobileMoveEndsReportViewport();
    void zoomButtonsGoToSearchCenterAClusterToItsPins();
    void radiusStepReloadsAtOnce();
    void openPopupFollowsItsItemOrCloses();
    void desktopSearch();
    void mobileSearch_data();
    void mobileSearch();
};

void MapViewModelTest::startWithoutStoredValuesWaitsForReady()
{
    Fixture f;
    f.model.setStartCenter({36.70, 3.20});
    f.location.permission = LocationPermission::DeniedForever;
    f.store.values.insert(QStringLiteral("location_permission"), 1);
    f.start();
    // Not ready yet: the camera stays at the default; the search centre is the start centre.
    QCOMPARE(f.map.center(), (GeoPoint{36.78287, 3.06879}));
    QCOMPARE(f.model.searchCenter(), (GeoPoint{36.70, 3.20}));
    QCOMPARE(f.loads.size(), 1);
    QCOMPARE(f.loads[0].second, QStringLiteral("10000"));
    // Ready afterwards: the loaded centre is applied then.
    emit f.map.mapReady();
    QTRY_COMPARE(f.map.center(), (GeoPoint{36.70, 3.20}));
    QCOMPARE(f.map.zoom(), 11.0);
    QVERIFY(f.model.isMapReady());
}

void MapViewModelTest::startWithOnlyOneStoredCoordinateUsesStartCenter()
{
    for (const QString &only : {QStringLiteral("center_lat"), QStringLiteral("center_lng")}) {
        Fixture f;
        f.model.setStartCenter({36.70, 3.20});
        f.store.values.insert(only, 30.0);
        f.store.values.insert(QStringLiteral("map_zoom"), 14.0);
        f.store.values.insert(QStringLiteral("location_permission"), 2);
        emit f.map.mapReady();
        QTRY_VERIFY(f.model.isMapReady());
        f.start();
        QCOMPARE(f.map.center(), (GeoPoint{36.70, 3.20}));
        QCOMPARE(f.map.zoom(), 14.0);
    }
    // A stored centre outside the world is refused too.
    Fixture f;
    f.store.values.insert(QStringLiteral("center_lat"), 123.0);
    f.store.values.insert(QStringLiteral("center_lng"), 3.0);
    f.store.values.insert(QStringLiteral("location_permission"), 2);
    f.start();
    QCOMPARE(f.model.searchCenter(), (GeoPoint{36.78287, 3.06879}));
}

void MapViewModelTest::startWithStoredPermissionEqualToCurrentTakesNoFix()
{
    Fixture f;
    f.store.values.insert(QStringLiteral("center_lat"), 36.5);
    f.store.values.insert(QStringLiteral("center_lng"), 2.9);
    f.store.values.insert(QStringLiteral("location_permission"), 2);
    f.start();
    QCOMPARE(f.location.fixes, 0);
    QCOMPARE(f.model.searchCenter(), (GeoPoint{36.5, 2.9}));
    QCOMPARE(f.loads.size(), 1);
    QCOMPARE(f.loads[0].first, (GeoPoint{36.5, 2.9}));
    QVERIFY(f.model.showLocationLayer());
    QVERIFY(f.store.writes.isEmpty());
}

void MapViewModelTest::firstRunRequestsAndStoresPermissionBeforeTheFix()
{
    Fixture f;
    f.location.permission = LocationPermission::Denied;
    f.location.afterRequest = LocationPermission::Always;
    f.start();
    QCOMPARE(f.location.requests, 1);
    QCOMPARE(f.store.values.value(QStringLiteral("location_permission")).toInt(), 3);
    QTRY_COMPARE(f.store.writes, (QStringList{"location_permission", "map_zoom", "center_lat", "center_lng"}));
    QCOMPARE(f.model.searchCenter(), (GeoPoint{36.75, 3.05}));
    QCOMPARE(f.map.center(), (GeoPoint{36.75, 3.05}));
    QVERIFY(f.model.isLocationGranted());
    QTRY_COMPARE(f.loads.size(), 2); // the start centre, then the fix
    QCOMPARE(f.loads[1].first, (GeoPoint{36.75, 3.05}));
    QVERIFY(f.dialogs.isEmpty());
}

void MapViewModelTest::locationDialogsOncePerProcess_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<LocationPermission>("permission");
    QTest::addColumn<LocationPermission>("afterRequest");
    // clang-format off
    QTest::newRow("service off") << false << LocationPermission::WhileInUse << LocationPermission::WhileInUse;
    QTest::newRow("denied after request") << true << LocationPermission::Denied << LocationPermission::Denied;
    QTest::newRow("denied forever") << true << LocationPermission::DeniedForever << LocationPermission::DeniedForever;
    // clang-format on
}

void MapViewModelTest::locationDialogsOncePerProcess()
{
    QFETCH(bool, enabled);
    QFETCH(LocationPermission, permission);
    QFETCH(LocationPermission, afterRequest);
    Fixture first;
    first.location.enabled = enabled;
    first.location.permission = permission;
    first.location.afterRequest = afterRequest;
    first.start();
    QCOMPARE(first.dialogs, (QList<std::pair<QString, QString>>{{"T", "M"}}));
    QCOMPARE(first.location.fixes, 0);

    // A second map of the same process (e.g. after signing in again): no dialog.
    auto flags = MapProcessState::instance().dialogFlags();
    Fixture second; // resets the process state, so put the shown flags back
    MapProcessState::instance().dialogFlags() = flags;
    second.location.enabled = enabled;
    second.location.permission = permission;
    second.location.afterRequest = afterRequest;
    second.start();
    QVERIFY(second.dialogs.isEmpty());
}

void MapViewModelTest::noPositionSourceStartsQuietlyAtTheStartPlace()
{
    // A desktop without a position source, first run: no dialog, no fix, the start place.
    Fixture f;
    f.location.hasSource = false;
    f.location.enabled = false;
    f.model.setStartCenter({36.70, 3.20});
    emit f.map.mapReady();
    QTRY_VERIFY(f.model.isMapReady());
    f.start();
    QTRY_VERIFY(f.store.values.contains(QStringLiteral("location_permission")));
    f.runQueued();
    QVERIFY(f.dialogs.isEmpty());
    QCOMPARE(f.location.fixes, 0);
    QCOMPARE(f.map.center(), (GeoPoint{36.70, 3.20}));
    QCOMPARE(f.map.zoom(), 11.0);
}

void MapViewModelTest::userPositionFollowsTheRememberedPermission()
{
    Fixture f;
    auto &process = MapProcessState::instance();
    const UserPositionFollower *user = f.model.userPosition();
    QCOMPARE(f.location.updates, 0); // nothing remembered yet
    process.setRememberedPermission(LocationPermission::WhileInUse);
    QCOMPARE(f.location.updates, 1);
    emit f.location.positionUpdated(123, 3.1, 0); // outside the world: ignored
    QVERIFY(!user->hasPosition());
    emit f.location.positionUpdated(36.7, 3.1, 45);
    QVERIFY(user->hasPosition());
    QCOMPARE(user->latitude(), 36.7);
    QCOMPARE(user->longitude(), 3.1);
    QCOMPARE(user->heading(), 45.0);
    process.setRememberedPermission(LocationPermission::Denied);
    QCOMPARE(f.location.stops, 1);
    QVERIFY(!f.model.showLocationLayer());

    // A map that goes while updating stops them.
    process.setRememberedPermission(LocationPermission::Always);
    QCOMPARE(f.location.updates, 2);
    auto other = std::make_unique<NearbyPointsMapModel>();
    other->setLocationService(&f.location);
    QCOMPARE(f.location.updates, 3);
    other.reset();
    QCOMPARE(f.location.stops, 2);
}

void MapViewModelTest::fixErrorShowsErrorDialog()
{
    Fixture f;
    f.location.failure = QStringLiteral("No position could be found in time.");
    f.start();
    QCOMPARE(f.dialogs, (QList<std::pair<QString, QString>>{{"Error", "No position could be found in time."}}));
}

void MapViewModelTest::locationButton()
{
    {
        // Denied forever: the dialog on every press.
        Fixture f;
        f.location.permission = LocationPermission::DeniedForever;
        f.model.setSearchText(QStringLiteral("typed"));
        for (int i = 0; i < 2; ++i) {
            auto t = f.model.runLocationButton();
            QTRY_VERIFY(t.isReady());
        }
        QCOMPARE(f.dialogs.size(), 2);
        QCOMPARE(f.model.searchText(), QString());
    }
    {
        // Denied and refused: silent.
        Fixture f;
        f.location.permission = LocationPermission::Denied;
        f.location.afterRequest = LocationPermission::Denied;
        auto t = f.model.runLocationButton();
        QTRY_VERIFY(t.isReady());
        QVERIFY(f.dialogs.isEmpty());
        QCOMPARE(f.location.fixes, 0);
    }
    {
        // Desktop: fix, camera to zoom 11, zoom and centre saved; the permission not stored.
        Fixture f;
        f.map.moveTo(30, 5, 15);
        auto t = f.model.runLocationButton();
        QTRY_VERIFY(t.isReady());
        QCOMPARE(f.map.center(), (GeoPoint{36.75, 3.05}));
        QCOMPARE(f.map.zoom(), 11.0);
        QTRY_COMPARE(f.store.writes.size(), 3);
        QVERIFY(!f.store.writes.contains(QStringLiteral("location_permission")));
        QVERIFY(!MapProcessState::instance().rememberedPermission());
    }
    {
        // Mobile: the permission is remembered and stored before the fix; gps reported; no keys.
        Fixture f(true);
        f.location.permission = LocationPermission::Denied;
        f.location.afterRequest = LocationPermission::WhileInUse;
        QStringList writesAtFix;
        f.location.onRequest = [&] { writesAtFix = f.store.writes; };
        auto t = f.model.runLocationButton();
        QTRY_VERIFY(t.isReady());
        QCOMPARE(f.store.writes, QStringList{QStringLiteral("location_permission")});
        QVERIFY(f.model.showLocationLayer());
        QCOMPARE(f.persisted.size(), 1);
        QCOMPARE(f.persisted[0].kind, MapPersistKind::gps);
        QCOMPARE(f.persisted[0].zoom, 11.0);
    }
}

void MapViewModelTest::threeQuickDragsLoadOnce()
{
    Fixture f;
    f.store.values.insert(QStringLiteral("location_permission"), 2);
    f.start();
    f.loads.clear();
    f.store.writes.clear();
    for (double lat : {36.85, 36.90, 36.9449}) {
        f.map.moveTo(lat, 3.1151, 12);
        f.model.onMapMoveEnded();
    }
    // Each move re-armed the one timer (the timing rule itself is MoveDebouncer's, tested with
    // its own clock); the real timer fires once.
    QVERIFY(f.loads.isEmpty());
    QVERIFY(f.model.reloadPending());
    QTRY_COMPARE_WITH_TIMEOUT(f.loads.size(), 1, 3000);
    const GeoPoint snapped{MapSnapping::snap(36.9449), MapSnapping::snap(3.1151)};
    QCOMPARE(f.loads[0].first, snapped);
    QCOMPARE(f.model.searchCenter(), snapped);
    QTRY_COMPARE(f.store.writes, (QStringList{"center_lat", "center_lng", "map_zoom"}));
    QCOMPARE(f.store.values.value(QStringLiteral("center_lat")).toDouble(), MapSnapping::snap(36.9449));
    QVERIFY(!f.model.reloadPending());
    QCOMPARE(f.loads.size(), 1);
}

void MapViewModelTest::moveInsideCellStoresZoomOnly()
{
    Fixture f;
    f.store.values.insert(QStringLiteral("center_lat"), 36.78);
    f.store.values.insert(QStringLiteral("center_lng"), 3.07);
    f.store.values.insert(QStringLiteral("location_permission"), 2);
    f.start();
    f.loads.clear();
    f.map.moveTo(36.7849, 3.0651, 13.5);
    f.model.onMapMoveEnded();
    QTRY_COMPARE(f.store.writes, QStringList{QStringLiteral("map_zoom")});
    QCOMPARE(f.store.values.value(QStringLiteral("map_zoom")).toDouble(), 13.5);
    // Inside the cell nothing is armed, so nothing can load later.
    QVERIFY(!f.model.reloadPending());
    QVERIFY(f.loads.isEmpty());
}

void MapViewModelTest::mobileMoveEndsReportViewport()
{
    Fixture f(true);
    f.store.values.insert(QStringLiteral("location_permission"), 2);
    f.start();
    // The mobile map moves the camera at once, without a ready report.
    QCOMPARE(f.map.center(), (GeoPoint{36.78287, 3.06879}));
    f.loads.clear();
    f.map.moveTo(36.7849, 3.0651, 13);
    f.model.onMapMoveEnded();
    QTRY_COMPARE(f.persisted.size(), 1);
    QCOMPARE(f.persisted[0].lat, MapSnapping::snap(36.7849));
    QCOMPARE(f.persisted[0].kind, MapPersistKind::mapInteraction);
    f.map.moveTo(36.9, 3.0651, 13);
    f.model.onMapMoveEnded();
    QTRY_COMPARE_WITH_TIMEOUT(f.persisted.size(), 2, 3000);
    QCOMPARE(f.loads.size(), 1);
    QCOMPARE(f.persisted[1].lat, MapSnapping::snap(36.9));
    QVERIFY(f.store.writes.isEmpty());
    QCOMPARE(MapPersistKinds::kindText(MapPersistKind::gps), QStringLiteral("MapPersistKind.gps"));
}

void MapViewModelTest::zoomButtonsGoToSearchCenterAClusterToItsPins()
{
    Fixture f;
    f.store.values.insert(QStringLiteral("location_permission"), 2);
    f.start();
    f.map.moveTo(36.9, 3.3, 12); // a pan that has not settled
    f.model.zoomIn();
    QCOMPARE(f.map.center(), f.model.searchCenter());
    QCOMPARE(f.map.zoom(), 13.0);
    QTRY_COMPARE(f.store.values.value(QStringLiteral("map_zoom")).toDouble(), 13.0);
    f.model.zoomOut();
    QCOMPARE(f.map.zoom(), 12.0);
    f.store.writes.clear();
    // A cluster away from the search centre: the camera goes to its pins, not to the centre,
    // and they stay on screen.
    f.model.clusterTapped({36.70, 3.20, 36.71, 3.22});
    QVERIFY(f.map.zoom() >= 13.0);
    for (const GeoPoint &pin : {GeoPoint{36.70, 3.20}, GeoPoint{36.71, 3.22}})
        QVERIFY(QRectF(QPointF(0, 0), f.map.size()).contains(f.map.coordinateToPoint(pin.latitude, pin.longitude)));
    QVERIFY(std::abs(f.map.center().longitude - 3.21) < 1e-9);
    // No cluster (gone since it was drawn): nothing moves.
    const double zoom = f.map.zoom();
    f.model.clusterTapped({});
    f.runQueued();
    QCOMPARE(f.map.zoom(), zoom);
    QVERIFY(f.store.writes.isEmpty());
}

void MapViewModelTest::openPopupFollowsItsItemOrCloses()
{
    MapPopupController popups;
    QSignalSpy changed(&popups, &MapPopupController::openIndexChanged);
    popups.setKeys({"mission:a", "mission:b", "pin:c"});
    popups.togglePopup(1);
    QCOMPARE(popups.openIndex(), 1);
    QCOMPARE(popups.openKey(), QStringLiteral("mission:b"));

    // A reload that moves the item: its card moves with it, never to the item now at 1.
    popups.setKeys({"pin:c", "mission:x", "mission:b"});
    QCOMPARE(popups.openIndex(), 2);
    // The same list again: nothing changes.
    changed.clear();
    popups.setKeys({"pin:c", "mission:x", "mission:b"});
    QCOMPARE(changed.size(), 0);
    // A reload without it: the card closes and stays closed through later reloads.
    popups.setKeys({"pin:c", "mission:x"});
    QCOMPARE(popups.openIndex(), -1);
    popups.setKeys({"pin:c", "mission:x", "mission:b"});
    QCOMPARE(popups.openIndex(), -1);
    // An index past the list opens nothing; a tap on the open one closes it.
    popups.showPopup(7);
    QCOMPARE(popups.openIndex(), -1);
    popups.togglePopup(0);
    popups.togglePopup(0);
    QCOMPARE(popups.openIndex(), -1);
}

void MapViewModelTest::radiusStepReloadsAtOnce()
{
    Fixture f;
    f.store.values.insert(QStringLiteral("location_permission"), 2);
    f.start();
    f.loads.clear();
    f.model.setRadiusFromSlider(14000);
    f.model.setRadiusFromSlider(18000);
    QTRY_COMPARE(f.loads.size(), 2);
    // Each load reads the radius current when it runs.
    QCOMPARE(f.loads[0].second, QStringLiteral("18000"));
    QCOMPARE(f.model.radius(), 18000.0);
}

void MapViewModelTest::desktopSearch()
{
    testbackend::TestBackend backend;
    QVERIFY(backend.start());
    backend.data()["places"]
        = testbackend::Json::array({{{"lat", "35.6971"}, {"lon", "-0.6308"}, {"display_name", "Oran & co, Algeria"}}});
    Fixture f;
    f.model.setProperty("geocodingServer", backend.baseUrl());
    f.model.setSearchText(QStringLiteral("Oran & co"));
    auto t = f.model.runSearch(QStringLiteral("Oran & co"));
    QTRY_VERIFY(t.isReady());
    QCOMPARE(f.model.searchCenter(), (GeoPoint{35.6971, -0.6308}));
    QCOMPARE(f.map.zoom(), 11.0);
    QTRY_COMPARE(f.loads.size(), 1);
    QCOMPARE(f.store.writes, (QStringList{"center_lat", "center_lng"}));
    QCOMPARE(f.model.searchText(), QStringLiteral("Oran & co"));
    const auto reqs = backend.requestsTo(QStringLiteral("/search"));
    QCOMPARE(reqs.size(), 1);
    QCOMPARE(reqs[0].request.rawQuery, QByteArray("q=Oran%20%26%20co&format=json&limit=1"));
    QVERIFY(reqs[0].request.header("User-Agent") != "TaskloraApp/1.0");

    // Nothing found: silence, nothing changes.
    auto t2 = f.model.runSearch(QStringLiteral("nowhere"));
    QTRY_VERIFY(t2.isReady());
    QVERIFY(f.dialogs.isEmpty());
    QCOMPARE(f.model.searchCenter(), (GeoPoint{35.6971, -0.6308}));
}

void MapViewModelTest::mobileSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("found") << "Alger" << 200 << QByteArray(R"([{"lat":"36.7538","lon":"3.0588"}])") << "" << "";
    QTest::newRow("empty, spaces kept") << " Alger " << 200 << QByteArray("[]") << "Not found"
                                        << "No results for \" Alger \"";
    QTest::newRow("503") << "Alger" << 503 << QByteArray() << "Error" << "Search failed (503)";
    QTest::newRow("bad json") << "Alger" << 200 << QByteArray("[{") << "Error" << "*";
    QTest::newRow("nested 100,000 deep") << "Alger" << 200 << QByteArray(100000, '[') + QByteArray(100000, ']') << "Error" << "*";
    // An answer later than the configured time-out is dropped (status 0: no answer in time).
    QTest::newRow("no answer in time") << "Alger" << 0 << QByteArray(R"([{"lat":"36.7538","lon":"3.0588"}])") << "Error" << "The search timed out";
    // clang-format on
}

void MapViewModelTest::mobileSearch()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, title);
    QFETCH(QString, message);
    testbackend::TestBackend backend;
    QVERIFY(backend.start());
    backend.failAlways("GET", QStringLiteral("^/search$"),
                       testbackend::Response::raw(body, "application/json", status ? status : 200));
    if (status == 0) {
        Environment::loadFromText(QStringLiteral("httpTimeoutSeconds=1\n"));
        backend.delay("GET", QStringLiteral("^/search$"), 60000);
    }
    const auto resetSettings = qScopeGuard([status] {
        if (status == 0)
            Environment::reset();
    });
    Fixture f(true);
    f.model.setProperty("geocodingServer", backend.baseUrl());
    // Opened by the toggle, closed by it with a search for the text.
    f.model.toggleSearch();
    QVERIFY(f.model.isSearchOpen());
    f.model.setSearchText(text);
    f.model.toggleSearch();
    QVERIFY(!f.model.isSearchOpen());
    QCOMPARE(f.model.searchText(), QString());
    QTRY_COMPARE(backend.requestsTo(QStringLiteral("/search")).size(), 1);
    QCOMPARE(backend.requestsTo(QStringLiteral("/search"))[0].request.header("User-Agent"),
             QByteArray("TaskloraApp/1.0"));
    if (title.isEmpty()) {
        QTRY_COMPARE(f.persisted.size(), 1);
        QCOMPARE(f.persisted[0].kind, MapPersistKind::search);
        QCOMPARE(f.persisted[0].zoom, 11.0);
        QCOMPARE(f.model.searchCenter(), (GeoPoint{36.7538, 3.0588}));
        QVERIFY(f.dialogs.isEmpty());
    } else {
        QTRY_COMPARE(f.dialogs.size(), 1);
        QCOMPARE(f.dialogs[0].first, title);
        if (message != QStringLiteral("*"))
            QCOMPARE(f.dialogs[0].second, message);
    }
    // Spaces only: no request at all.
    auto t = f.model.runSearch(QStringLiteral("   "));
    QTRY_VERIFY(t.isReady());
    // Done without waiting for any answer: nothing was sent.
    QCOMPARE(backend.requestsTo(QStringLiteral("/search")).size(), 1);
}

QTEST_MAIN(MapViewModelTest)
#include "map_view_model_test.moc"
