// SPDX-License-Identifier: MIT
// The desktop nearby-points map around Algiers against the local test back end: tiles
// arrive, markers and clusters show, a drag pans and reloads once. Set
// MAP_SMOKE_SCREENSHOT=<file.png> to keep a picture of the window.
#include "map/map_marker_layer.h"
#include "map/nearby_points_map_model.h"
#include "map/tile_map.h"
#include "test_backend.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)

namespace {
const char *scene = R"(
import QtQuick
import QtQuick.Controls
import Tasklora.Shared

ApplicationWindow {
    width: 1000
    height: 700
    visible: true
    property alias mapView: nearby
    NearbyPointsMap {
        id: nearby
        objectName: "nearby"
        anchors.fill: parent
        tileServer: backendUrl
        geocodingServer: backendUrl
        searchHint: "Search location"
        allPinsList: {
            // A dense knot in the centre (clusters) and pins spread around (markers).
            let pins = []
            let seed = 7
            function rnd() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 }
            for (let i = 0; i < 120; ++i)
                pins.push({ lat: 36.775 + rnd() * 0.02, lng: 3.055 + rnd() * 0.03, mission: i % 2 === 0, name: "Pin " + i })
            for (let j = 0; j < 14; ++j)
                pins.push({ lat: 36.70 + rnd() * 0.16, lng: 2.92 + rnd() * 0.30, mission: j % 3 === 0, name: "Far " + j })
            return pins
        }
        pinLocationOf: p => ({ latitude: p.lat, longitude: p.lng })
        pinColorOf: p => p.mission ? "#FFD32F2F" : "#FF388E3C"
        pinBuilder: Component {
            Item {
                property var point
                width: 56; height: 60
                Loader {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    sourceComponent: parent.point && parent.point.mission ? mission : still
                }
                Component { id: mission; MissionMapPinIcon { color: "#FFD32F2F" } }
                Component { id: still; MapPinIcon { color: "#FF388E3C" } }
            }
        }
        pinPopupBuilder: Component {
            Text { property var point; text: point ? point.name : ""; padding: 8 }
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
};

void MapViewSmokeTest::showsTilesMarkersAndClusters()
{
    testbackend::TestBackend backend;
    QVERIFY(backend.start());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // the module's qmldir lives at qrc:/Tasklora/Shared
    engine.rootContext()->setContextProperty(QStringLiteral("backendUrl"), backend.baseUrl());
    QQmlComponent component(&engine);
    component.setData(scene, QUrl(QStringLiteral("qrc:/smoke/Scene.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    auto *map = window->findChild<TileMap *>();
    auto *layer = window->findChild<MapMarkerLayer *>();
    auto *model
        = window->findChild<QObject *>(QStringLiteral("nearby"))->property("model").value<NearbyPointsMapModel *>();
    QVERIFY(map && layer && model);
    QSignalSpy loads(model, &NearbyPointsMapModel::loadRequested);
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
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(420, 500));
    for (int x = 410; x >= 220; x -= 10)
        QTest::mouseMove(window, QPoint(x, 500), 16);
    QTest::qWait(150);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(220, 500));
    QVERIFY(map->centerLongitude() > lngBefore);
    QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 2, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(map->pendingTileCount() == 0, 15000);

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
}

QTEST_MAIN(MapViewSmokeTest)
#include "map_view_smoke_test.moc"
