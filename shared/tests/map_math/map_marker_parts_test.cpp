// SPDX-License-Identifier: MIT
// The marker layer's parts on their own: what a press lands on, the clustering's bounds and
// where a popup card stands.
#include "map_math_test.h"

#include "map/map_marker_clustering.h"
#include "map/map_marker_hit_finder.h"
#include "map/map_popup_placement.h"

#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(MarkerHit)

void MapMathTest::markerHitTakesTheTopmost_data()
{
    // Pins 56 x 60 standing on their anchors, clusters 40 across; the scene in drawing order:
    // a northern pin at (100, 100), a southern one overlapping it at (110, 130), a cluster at
    // (200, 100) over a pin standing at (200, 125), and a lone pin at (400, 300).
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<MarkerHit>("hit");
    const MarkerHit none;
    // clang-format off
    QTest::newRow("the overlap: the southern pin, drawn last") << QPointF(105, 90) << MarkerHit{MarkerHit::Marker, 2};
    QTest::newRow("the northern pin clear of the southern") << QPointF(90, 55) << MarkerHit{MarkerHit::Marker, 1};
    QTest::newRow("a cluster over a pin drawn before it") << QPointF(200, 110) << MarkerHit{MarkerHit::Cluster, 7};
    QTest::newRow("the pin's part below the cluster") << QPointF(200, 122) << MarkerHit{MarkerHit::Marker, 3};
    QTest::newRow("a pin's head, at the top of its box") << QPointF(400, 241) << MarkerHit{MarkerHit::Marker, 4};
    QTest::newRow("just below a pin's foot") << QPointF(400, 301) << none;
    QTest::newRow("just beside a pin's box") << QPointF(429, 280) << none;
    QTest::newRow("just above a pin's box") << QPointF(400, 239) << none;
    // clang-format on
}

void MapMathTest::markerHitTakesTheTopmost()
{
    QFETCH(QPointF, press);
    QFETCH(MarkerHit, hit);
    MarkerScene scene;
    scene.markers = {{1, {100, 100}, 0}, {3, {200, 125}, 0}, {2, {110, 130}, 0}, {4, {400, 300}, 0}};
    // Drawing order is north to south: the layer's scene comes sorted so.
    std::stable_sort(scene.markers.begin(), scene.markers.end(),
                     [](const ShownMarker &a, const ShownMarker &b) { return a.anchor.y() < b.anchor.y(); });
    scene.clusters = {{7, {200, 100}, 5}};
    const MarkerHit found = MapMarkerHitFinder(56, 60, 40).at(scene, press);
    QCOMPARE(found.kind, hit.kind);
    QCOMPARE(found.index, hit.index);
}

// A cluster's bounds name the pins it was made of: once the markers are replaced and until they
// are laid out again, there is no such cluster (a tap on the old one comes to nothing).
void MapMathTest::clusterBoundsFollowTheMarkers()
{
    const auto markers = [](std::initializer_list<GeoPoint> at) {
        std::vector<MapMarker> list;
        for (const GeoPoint &p : at) {
            MapMarker m;
            m.position = p;
            list.push_back(m);
        }
        return list;
    };
    MapMarkerClustering clustering;
    clustering.setMarkers(markers({{36.70, 3.00}, {36.71, 3.02}, {91, 3.01}, {36.72, 3.01}}));
    MarkerCamera camera;
    camera.zoom = 5;
    camera.offset = *WebMercator::project({36.7, 3.0}, camera.zoom) - QPointF(320, 240);
    camera.view = QRectF(0, 0, 640, 480);
    MarkerScene scene;
    clustering.lay(camera, {}, scene);
    QCOMPARE(scene.clusters.size(), size_t(1));
    QCOMPARE(scene.clusters.front().count, 3); // the invalid position is left out
    QCOMPARE(clustering.bounds(scene.clusters.front().clusterIndex), QVariantList({36.70, 3.00, 36.72, 3.02}));
    QCOMPARE(clustering.bounds(1), QVariantList());

    clustering.setMarkers(markers({{36.75, 3.05}}));
    QCOMPARE(clustering.bounds(0), QVariantList());
    clustering.lay(camera, {}, scene);
    QVERIFY(scene.clusters.empty());
    QCOMPARE(scene.markers.size(), size_t(1));
    QCOMPARE(scene.markers.front().look, -1); // no look given
}

void MapMathTest::popupCardStaysInTheFreeArea_data()
{
    // A card of 220 x 150 for a pin 60 high; the free area of an 800 x 600 map below a search
    // bar (top 82) and left of the controls (right 700). Where the card's top-left lands,
    // whether it is below the pin, and where its pointer is.
    QTest::addColumn<QPointF>("marker");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<bool>("below");
    QTest::addColumn<double>("pointerX");
    const QRectF free(8, 82, 692, 510);
    // clang-format off
    QTest::newRow("room above: plain") << QPointF(400, 400) << free << QPointF(290, 190) << false << 110.0;
    QTest::newRow("near the search bar: below the pin") << QPointF(200, 150) << free << QPointF(90, 150) << true << 110.0;
    QTest::newRow("at the left edge: shifted in") << QPointF(20, 400) << free << QPointF(8, 190) << false << 18.0;
    QTest::newRow("under the controls' edge: shifted left") << QPointF(690, 400) << free << QPointF(480, 190) << false << 202.0;
    QTest::newRow("mirrored, controls on the left: shifted right") << QPointF(150, 400) << QRectF(100, 82, 692, 510) << QPointF(100, 190) << false << 50.0;
    QTest::newRow("phone width: inside 8..322") << QPointF(300, 500) << QRectF(8, 8, 314, 584) << QPointF(102, 290) << false << 198.0;
    QTest::newRow("no area: plain") << QPointF(200, 150) << QRectF() << QPointF(90, -60) << false << 110.0;
    QTest::newRow("pin outside the area moves with the map") << QPointF(760, 400) << free << QPointF(650, 190) << false << 110.0;
    QTest::newRow("both short: the roomier side") << QPointF(400, 250) << QRectF(8, 82, 692, 200) << QPointF(290, 40) << false << 110.0;
    QTest::newRow("area narrower than the card: centred") << QPointF(100, 400) << QRectF(8, 82, 200, 510) << QPointF(-2, 190) << false << 102.0;
    // clang-format on
}

void MapMathTest::popupCardStaysInTheFreeArea()
{
    QFETCH(QPointF, marker);
    QFETCH(QRectF, area);
    QFETCH(QPointF, topLeft);
    QFETCH(bool, below);
    QFETCH(double, pointerX);
    const MapPopupPlacement p = MapPopupPlacement::place(marker, QSizeF(220, 150), 60, area);
    QCOMPARE(p.topLeft, topLeft);
    QCOMPARE(p.below, below);
    QCOMPARE(p.pointerX, pointerX);
}
