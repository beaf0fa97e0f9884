// SPDX-License-Identifier: MIT
// The marker layer's parts on their own: what a press lands on, and the clustering's bounds.
#include "map_math_test.h"

#include "map/map_marker_clustering.h"
#include "map/map_marker_hit_test.h"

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
    const MarkerHit found = MapMarkerHitTest(56, 60, 40).at(scene, press);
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
