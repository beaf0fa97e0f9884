// SPDX-License-Identifier: MIT
// The desktop nearby-points map around Algiers against the local test back end: tiles
// arrive, markers and clusters show, a drag pans and reloads once, clicks on pins and clusters
// open popups and zoom in, markers keep their places when the window moves and resizes. Run once
// with the software renderer (offscreen) and once with OpenGL (see CMakeLists.txt). Set
// MAP_SMOKE_SCREENSHOT=<file.png> to keep a picture of the window.
#include "../map_common/fake_location_service.h"
#include "map/map_item_anchor.h"
#include "map/map_marker_layer.h"
#include "map/map_marker_model.h"
#include "map/map_pin_image.h"
#include "map/map_popup_controller.h"
#include "map/map_process_state.h"
#include "map/nearby_points_map_model.h"
#include "map/tile_map.h"
#include "picture_compare.h"
#include "test_backend.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <chrono>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)

namespace {

bool isMission(const MapMarkerLayer *layer, int index)
{
    return layer->model()->markers().at(size_t(index)).animated;
}

// A drawn marker (a mission or not) with no other marker or cluster within 80 px, away from
// the window's edges.
const MapMarkerLayer::ShownMarker *loneMarker(const MapMarkerLayer *layer, bool mission)
{
    for (const auto &m : layer->shownMarkers()) {
        if (isMission(layer, m.index) != mission)
            continue;
        if (!QRectF(80, 100, layer->width() - 160, layer->height() - 120).contains(m.anchor))
            continue;
        bool alone = true;
        for (const auto &other : layer->shownMarkers())
            alone = alone && (&other == &m || QLineF(other.anchor, m.anchor).length() > 80);
        for (const auto &c : layer->shownClusters())
            alone = alone && QLineF(c.centre, m.anchor).length() > 80;
        if (alone)
            return &m;
    }
    return nullptr;
}

// The points of `area` that a control paints solid: drawn with it differs from drawn without it
// there and two points all around (the control's soft edges and its see-through parts let what is under
// it show, as they should).
QRegion solidPoints(const QImage &with, const QImage &without, const QRect &area)
{
    const auto differ = [&](int x, int y) {
        const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
        return std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2
            || std::abs(qBlue(a) - qBlue(b)) > 2;
    };
    QRegion solid;
    const QRect inner = area.adjusted(2, 2, -2, -2) & with.rect().adjusted(2, 2, -2, -2);
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            bool all = true;
            for (int dy = -2; dy <= 2 && all; ++dy)
                for (int dx = -2; dx <= 2 && all; ++dx)
                    all = differ(x + dx, y + dy);
            if (all)
                solid += QRect(x, y, 1, 1);
        }
    }
    return solid;
}

// A dense knot in the centre (clusters) and pins spread around (markers), every other one a
// mission; then two pins south of the rest, with room around them to click and look at.
struct ScenePins {
    std::vector<MapMarker> markers;
    QStringList names;
};

ScenePins scenePins()
{
    ScenePins out;
    qint64 seed = 7;
    const auto rnd = [&seed] {
        seed = (seed * 16807) % 2147483647;
        return double(seed) / 2147483647;
    };
    const auto add = [&out](double lat, double lng, bool mission, const QString &name) {
        MapMarker m;
        m.position = GeoPoint{lat, lng};
        m.color = mission ? 0xFFD32F2F : 0xFF388E3C;
        m.animated = mission;
        m.key = QString::number(out.markers.size());
        out.markers.push_back(m);
        out.names << name;
    };
    for (int i = 0; i < 120; ++i) {
        const double lat = 36.775 + rnd() * 0.02;
        add(lat, 3.055 + rnd() * 0.03, i % 2 == 0, QStringLiteral("Pin %1").arg(i));
    }
    for (int j = 0; j < 14; ++j) {
        const double lat = 36.70 + rnd() * 0.16;
        add(lat, 2.92 + rnd() * 0.30, j % 3 == 0, QStringLiteral("Far %1").arg(j));
    }
    add(36.64, 3.0, false, QStringLiteral("Lone still"));
    add(36.64, 3.15, true, QStringLiteral("Lone mission"));
    return out;
}

// The map under a bar, as in the client: the map's corner lies well inside the window.
const char *scene = R"(
import QtQuick
import QtQuick.Controls
import Tasklora.Shared

ApplicationWindow {
    width: 1000
    height: 700
    visible: true
    property alias mapView: nearby
    // Room below the map (a panel beside it, say).
    property real mapBottom: 0
    // Right to left, as in Arabic.
    property bool mirrored: false
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    Rectangle { id: bar; width: parent.width; height: 90; color: "#FF303F9F" }
    NearbyPointsMap {
        id: nearby
        objectName: "nearby"
        anchors.fill: parent
        anchors.topMargin: bar.height
        anchors.bottomMargin: mapBottom
        tileServer: backendUrl
        geocodingServer: backendUrl
        searchHint: "Search location"
        markers: pinMarkers
        pinPopupBuilder: Component {
            Text {
                objectName: "popupText"
                property int markerIndex: -1
                text: markerIndex >= 0 ? pinNames[markerIndex] : ""
                padding: 8
            }
        }
    }
}
)";
} // namespace

class MapViewSmokeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void showsTilesMarkersAndClusters();
    void searchAndRadiusTakeThePointer();
    void pinPictures();
    void markersStayInPlaceWhenTheWindowChanges();
    void markersStayUnderTheControls();
};

// The scene above against `backend`, shown.
struct Scene {
    MapMarkerModel markers;
    QAbstractItemModelTester markersTester{&markers, QAbstractItemModelTester::FailureReportingMode::QtTest};
    ScenePins pins = scenePins();
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow *window = nullptr;
    // The model's loads from the start on.
    std::unique_ptr<QSignalSpy> loads;

    bool open(const testbackend::TestBackend &backend)
    {
        engine.addImportPath(QStringLiteral("qrc:/")); // the module's qmldir lives at qrc:/Tasklora/Shared
        engine.rootContext()->setContextProperty(QStringLiteral("backendUrl"), backend.baseUrl());
        markers.setMarkers(pins.markers);
        engine.rootContext()->setContextProperty(QStringLiteral("pinMarkers"), &markers);
        engine.rootContext()->setContextProperty(QStringLiteral("pinNames"), pins.names);
        QQmlComponent component(&engine);
        component.setData(scene, QUrl(QStringLiteral("qrc:/smoke/Scene.qml")));
        root.reset(component.create());
        if (!root)
            qWarning() << component.errorString();
        window = qobject_cast<QQuickWindow *>(root.get());
        if (!window)
            return false;
        loads = std::make_unique<QSignalSpy>(model(), &NearbyPointsMapModel::loadRequested);
        return QTest::qWaitForWindowExposed(window);
    }
    // The same places under new names, as a reload hands over new items with the same keys.
    void renamePins()
    {
        for (QString &name : pins.names)
            name.prepend(QStringLiteral("Moved "));
        engine.rootContext()->setContextProperty(QStringLiteral("pinNames"), pins.names);
        markers.setMarkers(pins.markers);
    }
    NearbyPointsMapModel *model() const
    {
        return window->findChild<QObject *>(QStringLiteral("nearby"))
            ->property("model")
            .value<NearbyPointsMapModel *>();
    }
};

void MapViewSmokeTest::showsTilesMarkersAndClusters()
{
    testbackend::TestBackend backend;
    QVERIFY(backend.start());
    Scene sc;
    QVERIFY(sc.open(backend));
    QQuickWindow *window = sc.window;
    // The renderer asked for is the one drawing (no quiet fall-back to software).
    if (qEnvironmentVariable("QSG_RHI_BACKEND") == QLatin1String("opengl"))
        QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    auto *map = window->findChild<TileMap *>();
    auto *layer = window->findChild<MapMarkerLayer *>();
    NearbyPointsMapModel *model = sc.model();
    QVERIFY(map && layer && model);
    QSignalSpy &loads = *sc.loads;
    QTRY_VERIFY(map->isReady());
    QTRY_COMPARE(loads.count(), 1); // the start sequence
    QTRY_VERIFY_WITH_TIMEOUT(map->loadedTileCount() >= 12 && map->pendingTileCount() == 0, 15000);
    QCOMPARE(map->zoom(), 11.0);
    QVERIFY(layer->visibleClusterCount() >= 1);
    QVERIFY(layer->visibleMarkerCount() >= 1);

    // Zoomed in, the knot breaks up into more groups.
    const int groupsAt11 = layer->visibleMarkerCount() + layer->visibleClusterCount();
    model->zoomIn();
    model->zoomIn();
    model->zoomIn();
    QTRY_VERIFY(layer->visibleMarkerCount() + layer->visibleClusterCount() > groupsAt11);
    model->zoomOut();
    model->zoomOut();
    QTRY_VERIFY_WITH_TIMEOUT(map->pendingTileCount() == 0, 15000);

    // A drag far enough to leave the 0.01-degree cell: one reload after the debounce.
    const double lngBefore = map->centerLongitude();
    std::chrono::milliseconds now{1000};
    map->setClock([&now] { return now; });
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(420, 500));
    for (int x = 410; x >= 220; x -= 10) {
        now += std::chrono::milliseconds(16);
        QTest::mouseMove(window, QPoint(x, 500), 16);
    }
    now += std::chrono::milliseconds(150); // at rest before release: no fling, the move ends at once
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(220, 500));
    QVERIFY(!map->isGestureActive());
    QVERIFY(map->centerLongitude() > lngBefore);
    QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 2, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(map->pendingTileCount() == 0, 15000);

    // New points (as after a reload): a click on a drawn pin opens the card of its new point,
    // a second click closes it, a click on the bare map closes an open one.
    sc.renamePins();
    QTRY_VERIFY(layer->visibleMarkerCount() >= 1);
    const MapMarkerLayer::ShownMarker *lone = loneMarker(layer, false);
    QVERIFY2(lone, "a still marker with room around it");
    const int index = lone->index;
    const QString name = sc.pins.names.at(index);
    QVERIFY(name.startsWith(QLatin1String("Moved ")));
    auto popupText = [&] {
        const auto texts = window->findChildren<QQuickItem *>(QStringLiteral("popupText"));
        for (QQuickItem *t : texts) {
            if (t->isVisible())
                return t->property("text").toString();
        }
        return QString();
    };
    auto *popups = window->findChild<QObject *>(QStringLiteral("nearby"))
                       ->property("pinPopupController")
                       .value<MapPopupController *>();
    QVERIFY(popups);
    const QPoint onPin = layer->mapToScene(lone->anchor - QPointF(0, 20)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, onPin);
    QTRY_COMPARE(popups->openIndex(), index);
    QTRY_COMPARE(popupText(), name);
    QTest::mouseClick(window, Qt::LeftButton, {}, onPin);
    QTRY_COMPARE(popups->openIndex(), -1);
    QTest::mouseClick(window, Qt::LeftButton, {}, onPin);
    QTRY_COMPARE(popups->openIndex(), index);
    // Just beside the marker's 56-wide box: the map, which closes the card.
    const QPoint beside
        = layer->mapToScene(lone->anchor + QPointF(layer->property("markerWidth").toDouble() / 2 + 2, -20)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, beside);
    QTRY_COMPARE(popups->openIndex(), -1);

    // A press on a pin that ends elsewhere is no tap.
    QTest::mousePress(window, Qt::LeftButton, {}, onPin);
    QTest::mouseRelease(window, Qt::LeftButton, {}, beside);
    QCOMPARE(popups->openIndex(), -1);

    // The drawn pins: the white head of either pin; the pulse widens the mission pin's glow.
    QObject *nearby = window->findChild<QObject *>(QStringLiteral("nearby"));
    const MapMarkerLayer::ShownMarker *mission = loneMarker(layer, true);
    QVERIFY2(mission, "a mission marker with room around it");
    QVERIFY(nearby->setProperty("pinPulse", 0.0));
    const QImage resting = window->grabWindow();
    QCOMPARE(resting.pixelColor(layer->mapToScene(lone->anchor + QPointF(-10, -34)).toPoint()), QColor(Qt::white));
    QCOMPARE(resting.pixelColor(layer->mapToScene(mission->anchor + QPointF(-15, -44)).toPoint()), QColor(Qt::white));
    QVERIFY(nearby->setProperty("pinPulse", 1.0));
    const QImage swollen = window->grabWindow();
    const QPoint glow = layer->mapToScene(mission->anchor + QPointF(-28, -28)).toPoint();
    QVERIFY(resting.pixelColor(glow) != swollen.pixelColor(glow));
    const QPoint stillHead = layer->mapToScene(lone->anchor + QPointF(-10, -34)).toPoint();
    QCOMPARE(swollen.pixelColor(stillHead), resting.pixelColor(stillHead));

    // A click on a cluster zooms in around it.
    QVERIFY(layer->visibleClusterCount() >= 1);
    const double zoomBefore = map->zoom();
    const QPoint onCluster = layer->mapToScene(layer->shownClusters().front().centre).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, onCluster);
    QTRY_VERIFY(map->zoom() > zoomBefore);
    QCOMPARE(popups->openIndex(), -1);

    // The current position, once the permission is granted: the dot stands where the service says.
    FakeLocationService location;
    model->setLocationService(&location);
    MapProcessState::instance().setRememberedPermission(LocationPermission::WhileInUse);
    const auto forgetPermission = qScopeGuard([] { MapProcessState::instance().resetForTests(); });
    QCOMPARE(location.updates, 1);
    emit location.positionUpdated(36.79, 3.07, 90);
    auto dotShown = [&] {
        const auto anchors = window->findChildren<MapItemAnchor *>();
        return std::any_of(anchors.begin(), anchors.end(), [](MapItemAnchor *a) {
            return a->isVisible() && a->latitude() == 36.79 && a->longitude() == 3.07;
        });
    };
    QTRY_VERIFY(dotShown());

    const QImage shot = window->grabWindow();
    QVERIFY(!shot.isNull());
    // Not a blank frame: tiles give more than a couple of colours.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colours.insert(shot.pixel(x, y));
    QVERIFY(colours.size() > 20);
    const QString path = qEnvironmentVariable("MAP_SMOKE_SCREENSHOT");
    if (!path.isEmpty())
        QVERIFY(shot.save(path));

    // The map's alert is made when the map first has something to say, and says it; the same
    // dialog says the next thing.
    auto okButton = [&] { return window->findChild<QQuickItem *>(QStringLiteral("locationDialogOk")); };
    auto alertSaying = [&](const QString &message) -> QObject * {
        for (QObject *o : window->findChildren<QObject *>()) {
            if (o->property("message").toString() == message && o->property("visible").toBool())
                return o;
        }
        return nullptr;
    };
    QVERIFY(!okButton());
    for (const QString &message : {QStringLiteral("Turn the location on"), QStringLiteral("Allow the location")}) {
        emit model->dialogRequested(QStringLiteral("Location"), message);
        QTRY_VERIFY(alertSaying(message));
        QCOMPARE(alertSaying(message)->property("title").toString(), QStringLiteral("Location"));
        QTRY_VERIFY(okButton()->isVisible() && okButton()->width() > 0);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          okButton()->mapToScene(QPointF(okButton()->width(), okButton()->height()) / 2).toPoint());
        QTRY_VERIFY(!alertSaying(message));
    }
    QCOMPARE(window->findChildren<QQuickItem *>(QStringLiteral("locationDialogOk")).size(), 1);
}

// The search line takes typed text and Enter; the radius slider jumps to the stop nearest a
// click, follows a drag stop by stop without the map panning under it, and steps with the arrow
// keys: each change reloads once with the new radius.
void MapViewSmokeTest::searchAndRadiusTakeThePointer()
{
    testbackend::TestBackend backend;
    QVERIFY(backend.start());
    backend.data()["places"]
        = testbackend::Json::array({{{"lat", "35.6971"}, {"lon", "-0.6308"}, {"display_name", "Oran, Algeria"}}});
    Scene sc;
    QVERIFY(sc.open(backend));
    QQuickWindow *window = sc.window;
    NearbyPointsMapModel *model = sc.model();
    auto *map = window->findChild<TileMap *>();
    QVERIFY(model && map);
    QSignalSpy &loads = *sc.loads;
    QTRY_COMPARE(loads.count(), 1); // the start sequence
    loads.clear();

    auto centreOf
        = [](QQuickItem *item) { return item->mapToScene(QPointF(item->width(), item->height()) / 2).toPoint(); };
    QQuickItem *input = window->findChild<QQuickItem *>(QStringLiteral("mapSearchInput"));
    QVERIFY(input);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(input));
    QTRY_VERIFY(input->hasActiveFocus());
    for (const char c : {'O', 'r', 'a', 'n'})
        QTest::keyClick(window, c);
    QCOMPARE(model->searchText(), QStringLiteral("Oran"));
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_COMPARE(model->searchLatitude(), 35.6971);
    QCOMPARE(backend.requestsTo(QStringLiteral("/search")).size(), 1);
    QTRY_COMPARE(loads.count(), 1);
    loads.clear();

    QQuickItem *slider = window->findChild<QQuickItem *>(QStringLiteral("radiusSlider"));
    QVERIFY(slider);
    auto at = [&](double fromTop) {
        return slider->mapToScene(QPointF(slider->width() / 2, fromTop * slider->height())).toPoint();
    };
    auto radiiLoaded = [&] {
        QStringList radii;
        for (const QList<QVariant> &load : std::as_const(loads))
            radii << load.at(2).toString();
        loads.clear();
        return radii;
    };
    QObject *withLabel = slider->parentItem();
    QTest::mouseMove(window, at(0.5));
    QTRY_VERIFY(withLabel->property("hovering").toBool());

    // A click near the top: the largest radius; again at the same place: no change.
    QTest::mouseClick(window, Qt::LeftButton, {}, at(0.02));
    QCOMPARE(model->radius(), 26000.0);
    QTest::mouseClick(window, Qt::LeftButton, {}, at(0.02));
    QCOMPARE(radiiLoaded(), QStringList{QStringLiteral("26000")});

    // Dragged to the bottom: every stop on the way once, in order; the map stays where it was.
    const double lng = map->centerLongitude();
    QTest::mousePress(window, Qt::LeftButton, {}, at(0.02));
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(window, at(0.02 + step * 0.05), 5);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(1.0));
    QCOMPARE(model->radius(), 2000.0);
    QCOMPARE(map->centerLongitude(), lng);
    QCOMPARE(radiiLoaded(),
             (QStringList{QStringLiteral("22000"), QStringLiteral("18000"), QStringLiteral("14000"),
                          QStringLiteral("10000"), QStringLiteral("6000"), QStringLiteral("2000")}));

    // The slider took the focus from the search line: the arrows move it by a stop, not past
    // its ends.
    QVERIFY(slider->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(radiiLoaded(), (QStringList{QStringLiteral("6000"), QStringLiteral("2000")}));
    QCOMPARE(model->searchText(), QStringLiteral("Oran"));
}

// The pin pictures: a white head with the icon in the pin's colour; the mission pin's glow
// reaches further at the top of its pulse than at the bottom.
void MapViewSmokeTest::pinPictures()
{
    const QString square = QStringLiteral("M2 2h20v20H2z");
    const QColor red(0xD3, 0x2F, 0x2F);
    const int m = MapPinImage::margin;
    const QImage still = MapPinImage::render(red, square, false, 0, 1.0);
    QCOMPARE(still.size(), QSize(32 + 2 * m, 40 + 2 * m));
    QCOMPARE(still.pixelColor(m + 16, m + 16), red); // the icon in the head's middle
    QCOMPARE(still.pixelColor(m + 4, m + 4), QColor(Qt::white)); // the head around it
    QCOMPARE(still.pixelColor(m + 16, m + 35), QColor(Qt::white)); // the tail
    QCOMPARE(still.pixelColor(0, 0).alpha(), 0);

    const QImage low = MapPinImage::render(red, square, true, 0, 1.0);
    const QImage high = MapPinImage::render(red, square, true, MapPinImage::pulseSteps, 1.0);
    QCOMPARE(low.pixelColor(m + 21, m + 21), red);
    // Just outside the glow at rest, inside it at the top of the pulse.
    QCOMPARE(low.pixelColor(m - 7, m + 24).alpha(), 0);
    QVERIFY(high.pixelColor(m - 7, m + 24).alpha() > 0);
    // A sharper screen gets a picture of as many more pixels.
    QCOMPARE(MapPinImage::render(red, square, true, 3, 2.0).size(), QSize(2 * (42 + 2 * m), 2 * (52 + 2 * m)));

    QCOMPARE(MapPinImage::stepOf(0), 0);
    QCOMPARE(MapPinImage::stepOf(1), MapPinImage::pulseSteps);
    QCOMPARE(MapPinImage::stepOf(0.5), MapPinImage::pulseSteps / 2);
    QCOMPARE(MapPinImage::stepOf(2), MapPinImage::pulseSteps);
}

// After the first load, the window moves, the map's frame shrinks and the window is resized, while
// the pins pulse: each time every pin and cluster is drawn at its place (nothing of the layer
// outside the boxes of the markers it shows), and a click on a pin opens its card.
void MapViewSmokeTest::markersStayInPlaceWhenTheWindowChanges()
{
    testbackend::TestBackend backend;
    QVERIFY(backend.start());
    Scene sc;
    QVERIFY(sc.open(backend));
    QQuickWindow *window = sc.window;
    auto *map = window->findChild<TileMap *>();
    auto *layer = window->findChild<MapMarkerLayer *>();
    QObject *nearby = window->findChild<QObject *>(QStringLiteral("nearby"));
    QTRY_VERIFY_WITH_TIMEOUT(map->loadedTileCount() >= 12 && map->pendingTileCount() == 0, 15000);
    QTRY_VERIFY(layer->visibleMarkerCount() > 0);
    QVERIFY(!window->grabWindow().isNull());

    const auto checkInPlace = [&](const char *when) {
        QTRY_COMPARE(layer->height(), map->height());
        QTRY_VERIFY_WITH_TIMEOUT(map->pendingTileCount() == 0, 15000);
        const QImage drawn = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        QRegion boxes;
        for (const auto &m : layer->shownMarkers())
            boxes += layer->mapRectToScene(QRectF(m.anchor - QPointF(40, 72), QSizeF(80, 90))).toAlignedRect();
        for (const auto &c : layer->shownClusters())
            boxes += layer->mapRectToScene(QRectF(c.centre - QPointF(26, 26), QSizeF(52, 52))).toAlignedRect();
        layer->setVisible(false);
        const QImage bare = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        layer->setVisible(true);
        QVERIFY2(differencesOutside(drawn, bare, boxes) == 0, when);
        QVERIFY2(layer->visibleMarkerCount() > 0 && differencesOutside(drawn, bare, {}) > 0, when);
    };

    // Moved, and the map's frame shrunk while a pulse step is due: the layer is repainted in the
    // frame that lays it out at its new size.
    window->setPosition(window->position() + QPoint(37, 23));
    QVERIFY(nearby->setProperty("pinPulse", 0.5));
    QVERIFY(window->setProperty("mapBottom", 40));
    QCOMPARE(map->height(), window->height() - 90.0 - 40 - 32);
    checkInPlace("after a move and a new frame");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(nearby->setProperty("pinPulse", 0.2));
    window->resize(window->width() + 120, window->height() - 60);
    QTRY_COMPARE(map->height(), window->height() - 90.0 - 40 - 32);
    checkInPlace("after a resize");
    if (QTest::currentTestFailed())
        return;

    const MapMarkerLayer::ShownMarker *lone = loneMarker(layer, false);
    QVERIFY2(lone, "a still marker with room around it");
    auto *popups = nearby->property("pinPopupController").value<MapPopupController *>();
    QTest::mouseClick(window, Qt::LeftButton, {}, layer->mapToScene(lone->anchor - QPointF(0, 20)).toPoint());
    QTRY_COMPARE(popups->openIndex(), lone->index);
    QTRY_VERIFY(window->findChild<QQuickItem *>(QStringLiteral("popupText"))->isVisible());
}

// A cluster and a pin brought under each control of the map (the search bar, the radius slider,
// the zoom and location buttons), left to right and mirrored: the control is drawn over them, the
// same as with no markers at all.
void MapViewSmokeTest::markersStayUnderTheControls()
{
    testbackend::TestBackend backend;
    QVERIFY(backend.start());
    Scene sc;
    QVERIFY(sc.open(backend));
    QQuickWindow *window = sc.window;
    auto *map = window->findChild<TileMap *>();
    auto *layer = window->findChild<MapMarkerLayer *>();
    QObject *nearby = window->findChild<QObject *>(QStringLiteral("nearby"));
    QTRY_VERIFY_WITH_TIMEOUT(map->loadedTileCount() >= 12 && map->pendingTileCount() == 0, 15000);
    QTRY_VERIFY(layer->visibleClusterCount() > 0);
    const GeoPoint knot = map->pointToCoordinate(layer->shownClusters().front().centre);
    // The lone mission pin, which pulses.
    const GeoPoint lone = layer->model()->markers().back().position;
    // Under the software renderer, the picture on the screen too, where only what changed is
    // painted again at each pulse step.
    const bool onScreen = QGuiApplication::platformName() == QLatin1String("offscreen")
        && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;

    for (const bool mirrored : {false, true}) {
        QVERIFY(window->setProperty("mirrored", mirrored));
        const auto controls = {nearby->property("searchBarTourArea").value<QQuickItem *>(),
                               nearby->property("radiusTourTarget").value<QQuickItem *>(),
                               nearby->property("controlsTourTarget").value<QQuickItem *>()->parentItem()};
        for (QQuickItem *control : controls) {
            QVERIFY(control);
            const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
            const QRect area = box.toAlignedRect();
            for (const GeoPoint &place : {knot, lone}) {
                // The place moved to the control's centre (the pin's head, for a pin).
                const QPointF wanted = map->mapFromScene(box.center()) + QPointF(0, place == lone ? 30 : 0);
                const QPointF now = map->coordinateToPoint(place.latitude, place.longitude);
                const GeoPoint centre
                    = map->pointToCoordinate(QPointF(map->width() / 2, map->height() / 2) + (now - wanted));
                map->moveTo(centre.latitude, centre.longitude, map->zoom());
                QTRY_VERIFY_WITH_TIMEOUT(map->pendingTileCount() == 0, 15000);
                const QImage drawn = window->grabWindow().convertToFormat(QImage::Format_RGB32);
                const QPointF at = map->coordinateToPoint(place.latitude, place.longitude);
                QVERIFY2(box.contains(map->mapToScene(at - QPointF(0, place == lone ? 30 : 0))),
                         "the marker lies under the control");
                layer->setVisible(false);
                const QImage bare = window->grabWindow().convertToFormat(QImage::Format_RGB32);
                control->setOpacity(0); // hidden, keeping its room
                const QImage neither = window->grabWindow().convertToFormat(QImage::Format_RGB32);
                control->setOpacity(1);
                layer->setVisible(true);
                const QRegion solid = solidPoints(bare, neither, area);
                QVERIFY(!solid.isEmpty());
                const int over = differencesOutside(drawn, bare, QRegion(drawn.rect()) - solid);
                QVERIFY2(over == 0,
                         qPrintable(QStringLiteral("%1 points of markers over %2%3")
                                        .arg(over)
                                        .arg(QString::fromLatin1(control->metaObject()->className()))
                                        .arg(mirrored ? QStringLiteral(", mirrored") : QString())));
                for (const qreal pulse : {0.25, 0.5, 0.75}) {
                    if (!onScreen)
                        break;
                    QVERIFY(nearby->setProperty("pinPulse", pulse));
                    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
                    window->update();
                    QVERIFY(swapped.wait());
                    const QImage shown
                        = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
                    const QImage whole = window->grabWindow().convertToFormat(QImage::Format_RGB32);
                    const int wrong = differencesOutside(shown, whole, {});
                    QVERIFY2(wrong == 0,
                             qPrintable(QStringLiteral("%1 points on the screen differ at a pulse step under %2%3")
                                            .arg(wrong)
                                            .arg(QString::fromLatin1(control->metaObject()->className()))
                                            .arg(mirrored ? QStringLiteral(", mirrored") : QString())));
                }
            }
        }
    }
}

QTEST_MAIN(MapViewSmokeTest)
#include "map_view_smoke_test.moc"
