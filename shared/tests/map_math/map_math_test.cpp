// SPDX-License-Identifier: MIT
// Projection, tile coverage, clustering, snapping and the circle's picture.
#include "map_math_test.h"

#include "map/circle_picture.h"
#include "map/cluster_camera.h"
#include "map/map_snapping.h"
#include "map/marker_clusterer.h"
#include "map/tile_coverage.h"
#include "map/web_mercator.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

void MapMathTest::projection_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lng");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("world");
    // clang-format off
    QTest::newRow("origin z0") << 0.0 << 0.0 << 0.0 << QPointF(128, 128);
    QTest::newRow("west edge z1") << 0.0 << -180.0 << 1.0 << QPointF(0, 256);
    QTest::newRow("east edge z1") << 0.0 << 180.0 << 1.0 << QPointF(512, 256);
    QTest::newRow("north limit") << 85.05112878 << 0.0 << 0.0 << QPointF(128, 0);
    QTest::newRow("north pole clamps") << 90.0 << 0.0 << 0.0 << QPointF(128, 0);
    QTest::newRow("south pole clamps") << -90.0 << 0.0 << 2.0 << QPointF(512, 1024);
    // Algiers at zoom 11 lies in tile (1041, 798).
    QTest::newRow("algiers z11") << 36.78287 << 3.06879 << 11.0 << QPointF(266613.249, 204464.040);
    QTest::newRow("half zoom") << 0.0 << 90.0 << 0.5 << QPointF(256 * std::sqrt(2.0) * 0.75, 128 * std::sqrt(2.0));
    // clang-format on
}

void MapMathTest::projection()
{
    QFETCH(double, lat);
    QFETCH(double, lng);
    QFETCH(double, zoom);
    QFETCH(QPointF, world);
    const auto p = WebMercator::project({lat, lng}, zoom);
    QVERIFY(p);
    QVERIFY2(std::abs(p->x() - world.x()) < 0.01 && std::abs(p->y() - world.y()) < 0.01,
             qPrintable(QStringLiteral("%1,%2").arg(p->x(), 0, 'f', 3).arg(p->y(), 0, 'f', 3)));
}

void MapMathTest::projectionRoundTrip()
{
    for (double zoom : {0.0, 3.7, 11.0, 19.0, 21.5}) {
        for (GeoPoint g : {GeoPoint{36.78287, 3.06879}, GeoPoint{-33.9, 151.2}, GeoPoint{85.0, -179.9}}) {
            const auto back = WebMercator::unproject(*WebMercator::project(g, zoom), zoom);
            QVERIFY(std::abs(back.latitude - g.latitude) < 1e-9);
            QVERIFY(std::abs(back.longitude - g.longitude) < 1e-9);
        }
    }
    // Beyond the world: clamped, never NaN.
    const auto far = WebMercator::unproject(QPointF(-500, -500), 1);
    QCOMPARE(far.longitude, -180.0);
    QCOMPARE(far.latitude, WebMercator::maxLatitude);
}

void MapMathTest::projectionRefusesOutOfRange_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lng");
    // clang-format off
    QTest::newRow("lat 90.0001") << 90.0001 << 0.0;
    QTest::newRow("lat -91") << -91.0 << 0.0;
    QTest::newRow("lng 180.5") << 0.0 << 180.5;
    QTest::newRow("lng -181") << 0.0 << -181.0;
    QTest::newRow("nan") << std::nan("") << 0.0;
    QTest::newRow("inf") << 0.0 << std::numeric_limits<double>::infinity();
    // clang-format on
}

void MapMathTest::projectionRefusesOutOfRange()
{
    QFETCH(double, lat);
    QFETCH(double, lng);
    QVERIFY(!WebMercator::isValid(lat, lng));
    QVERIFY(!WebMercator::project({lat, lng}, 5));
    QVERIFY(TileCoverage::cover(QSizeF(800, 600), {lat, lng}, 5).empty());
}

void MapMathTest::metersPerPixel()
{
    QVERIFY(std::abs(WebMercator::metersPerPixel(0, 0) - 156543.034) < 0.01);
    QVERIFY(std::abs(WebMercator::metersPerPixel(60, 1) - 156543.034 / 4) < 0.01);
}

void MapMathTest::tileZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("tileZoom");
    // clang-format off
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("10.49") << 10.49 << 10;
    QTest::newRow("10.5") << 10.5 << 11;
    QTest::newRow("19") << 19.0 << 19;
    QTest::newRow("overzoom 20.7") << 20.7 << 19;
    QTest::newRow("overzoom 22") << 22.0 << 19;
    // clang-format on
}

void MapMathTest::tileZoom()
{
    QFETCH(double, zoom);
    QFETCH(int, tileZoom);
    QCOMPARE(TileCoverage::tileZoomFor(zoom), tileZoom);
}

void MapMathTest::coverageTilesTheViewportWithoutGaps_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("tileSize");
    // clang-format off
    QTest::newRow("z11") << 11.0 << 256.0;
    QTest::newRow("z11.3 (native 11)") << 11.3 << 256.0 * std::exp2(0.3);
    QTest::newRow("z10.6 (native 11, shrunk)") << 10.6 << 256.0 * std::exp2(-0.4);
    QTest::newRow("z21 (native 19, x4)") << 21.0 << 1024.0;
    // clang-format on
}

void MapMathTest::coverageTilesTheViewportWithoutGaps()
{
    QFETCH(double, zoom);
    QFETCH(double, tileSize);
    const QSizeF viewport(1000, 700);
    const auto tiles = TileCoverage::cover(viewport, {36.78287, 3.06879}, zoom);
    QVERIFY(!tiles.empty());
    const int z = TileCoverage::tileZoomFor(zoom);
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    QRectF united;
    for (const auto &t : tiles) {
        QCOMPARE(t.id.z, z);
        QVERIFY(std::abs(t.rect.width() - tileSize) <= 1.0);
        QVERIFY(t.rect.intersects(QRectF(QPointF(0, 0), viewport)));
        minX = std::min(minX, t.id.x);
        maxX = std::max(maxX, t.id.x);
        minY = std::min(minY, t.id.y);
        maxY = std::max(maxY, t.id.y);
        united = united.united(t.rect);
    }
    // A full rectangle of tiles, no duplicates, covering the whole viewport.
    QCOMPARE(size_t((maxX - minX + 1) * (maxY - minY + 1)), tiles.size());
    QVERIFY(united.contains(QRectF(QPointF(0, 0), viewport)));
    // Neighbours share edges exactly (no seams).
    for (const auto &a : tiles)
        for (const auto &b : tiles)
            if (b.id.x == a.id.x + 1 && b.id.y == a.id.y)
                QCOMPARE(b.rect.left(), a.rect.right());
    // Centre tile first: it holds the viewport's centre.
    QVERIFY(tiles.front().rect.contains(QPointF(500, 350)));
}

void MapMathTest::coverageStaysInsideTheWorld()
{
    // Zoom 0 in a big viewport: the one world tile only.
    const auto tiles = TileCoverage::cover(QSizeF(2000, 2000), {0, 0}, 0);
    QCOMPARE(tiles.size(), size_t(1));
    QCOMPARE(tiles.front().id, (TileId{0, 0, 0}));
    QCOMPARE(tiles.front().rect, QRectF(872, 872, 256, 256));
    // At the date line the tiles stop at the world's edge.
    for (const auto &t : TileCoverage::cover(QSizeF(800, 600), {0, 179.99}, 4))
        QVERIFY(t.id.x >= 0 && t.id.x < 16);
}

void MapMathTest::clusteringJoinsWithinRadius()
{
    const std::vector<QPointF> pts = {{0, 0}, {59, 0}, {60, 0}, {61, 0}, {0, 60.5}, {200, 200}};
    const auto c = MarkerClusterer::cluster(pts, 60);
    QCOMPARE(c.size(), size_t(4));
    QCOMPARE(c[0].members, (std::vector<int>{0, 1, 2})); // 60 px is still within
    QCOMPARE(c[1].members, (std::vector<int>{3})); // 61 px from the seed (0,0)
    QCOMPARE(c[2].members, (std::vector<int>{4}));
    QCOMPARE(c[3].members, (std::vector<int>{5}));
    QCOMPARE(c[0].seed, QPointF(0, 0));
    QCOMPARE(c[0].mean, QPointF(119.0 / 3.0, 0));
    QVERIFY(MarkerClusterer::cluster({}, 60).empty());
    QCOMPARE(MarkerClusterer::singles(pts).size(), pts.size());
}

void MapMathTest::clusteringMatchesPairwise()
{
    std::mt19937 rng(7);
    for (const double spread : {300.0, 5000.0, 1e7}) { // dense, normal, sparse (hash-bucket path)
        std::uniform_real_distribution<double> d(0, spread);
        std::vector<QPointF> pts;
        for (int i = 0; i < 3000; ++i)
            pts.emplace_back(d(rng), d(rng));
        pts.push_back(pts[10]); // a duplicate position
        const auto fast = MarkerClusterer::cluster(pts, 60);
        const auto slow = MarkerClusterer::clusterPairwise(pts, 60);
        QCOMPARE(fast.size(), slow.size());
        for (size_t i = 0; i < fast.size(); ++i) {
            QCOMPARE(fast[i].members, slow[i].members);
            QCOMPARE(fast[i].seed, slow[i].seed);
        }
    }
}

void MapMathTest::clusteringPicksNearestSeed()
{
    // Two seeds 100 apart; a point between them, nearer the second, joins the second.
    const auto c = MarkerClusterer::cluster({{0, 0}, {100, 0}, {55, 0}, {50, 0}}, 60);
    QCOMPARE(c.size(), size_t(2));
    QCOMPARE(c[0].members, (std::vector<int>{0, 3})); // exactly between: the older cluster
    QCOMPARE(c[1].members, (std::vector<int>{1, 2}));
}

void MapMathTest::clusterLevels_data()
{
    // Zooms asked for in turn, each at rest (the clustering at that zoom) or while the zoom moves
    // (its nearest whole level's); how many clusterings they made in all.
    QTest::addColumn<QList<double>>("zooms");
    QTest::addColumn<QList<bool>>("atRest");
    QTest::addColumn<int>("made");
    QList<double> zoomIn;
    for (int i = 1; i <= 40; ++i)
        zoomIn << 11 + 0.1 * i;
    // clang-format off
    QTest::newRow("a zoom at rest: that zoom's own") << QList<double>{11.37} << QList<bool>{true} << 1;
    QTest::newRow("the same zoom again: made once") << QList<double>{13.3, 13.3} << QList<bool>{true, true} << 1;
    QTest::newRow("steps of a moving zoom share their level")
        << QList<double>{11.6, 11.9, 12.2, 12.4} << QList<bool>{false, false, false, false} << 1;
    QTest::newRow("a whole zoom at rest is its level") << QList<double>{12, 11.8, 12.3}
        << QList<bool>{true, false, false} << 1;
    QTest::newRow("a zoom from 11 to 15: five levels") << zoomIn << QList<bool>(zoomIn.size(), false) << 5;
    QTest::newRow("moving, then at rest between levels") << QList<double>{12.2, 12.4, 12.4}
        << QList<bool>{false, false, true} << 2;
    QTest::newRow("from the last level on: one cluster a point") << QList<double>{19.6, 20.5, 19.4}
        << QList<bool>{false, true, false} << 3;
    // Levels far from the latest are dropped: level 1 is made again.
    QTest::newRow("a few levels kept") << QList<double>{1, 2, 3, 4, 5, 6, 7, 1}
        << QList<bool>(8, false) << 8;
    // clang-format on
}

void MapMathTest::clusterLevels()
{
    QFETCH(QList<double>, zooms);
    QFETCH(QList<bool>, atRest);
    QFETCH(int, made);
    // 2,000 points within about 9 km of Algiers, at zoom 0.
    std::vector<QPointF> world0;
    for (int i = 0; i < 2000; ++i) {
        const double r = 0.08 * std::sqrt(i / 2000.0);
        const double angle = 2.399963229728653 * i;
        world0.push_back(*WebMercator::project({36.78287 + r * std::sin(angle), 3.06879 + r * std::cos(angle)}, 0));
    }
    MarkerClusterLevels levels;
    levels.reset(world0, 60, 20);
    for (qsizetype k = 0; k < zooms.size(); ++k) {
        const double zoom = zooms[k];
        const MarkerClusterLevels::Shared got = atRest[k] ? levels.exact(zoom) : levels.nearLevel(zoom);
        // The same clusters as the clustering of the points at that zoom, or at the level's.
        const double at = atRest[k] ? zoom : std::round(zoom);
        QCOMPARE(got->zoom, at);
        std::vector<QPointF> pts;
        for (const QPointF &p : world0)
            pts.push_back(p * std::exp2(at));
        const auto expected = at >= 20 ? MarkerClusterer::singles(pts) : MarkerClusterer::cluster(pts, 60);
        QCOMPARE(got->clusters.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(got->clusters[i].members, expected[i].members);
            QCOMPARE(got->clusters[i].seed, expected[i].seed);
            QCOMPARE(got->clusters[i].mean, expected[i].mean);
        }
    }
    QCOMPARE(levels.made(), made);
}

void MapMathTest::clusterCameraFitsItsPins_data()
{
    // Pins of a tapped cluster, the view, the zoom before; the zoom expected after (-1: the
    // zoom that fits them) and whether they all lie inside the view's margin then. The camera
    // is always centred on the pins' box.
    QTest::addColumn<QList<GeoPoint>>("pins");
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("fits");
    const GeoPoint algiers{36.78287, 3.06879};
    // clang-format off
    QTest::newRow("spread pins, wide window") << QList<GeoPoint>{{36.70, 3.00}, {36.72, 3.04}, {36.71, 3.01}}
        << QSizeF(1280, 800) << 11.0 << -1.0 << true;
    QTest::newRow("spread pins, phone") << QList<GeoPoint>{{36.70, 3.00}, {36.72, 3.04}}
        << QSizeF(400, 800) << 11.0 << -1.0 << true;
    QTest::newRow("pins far off the search centre") << QList<GeoPoint>{{35.69, -0.64}, {35.70, -0.62}}
        << QSizeF(800, 600) << 8.0 << -1.0 << true;
    QTest::newRow("one place: as far as clustering goes") << QList<GeoPoint>{algiers, algiers}
        << QSizeF(800, 600) << 12.0 << 20.0 << true;
    QTest::newRow("already at the last step") << QList<GeoPoint>{algiers, {36.78288, 3.06880}}
        << QSizeF(800, 600) << 20.0 << 20.0 << true;
    // Wider than the view one step in: still one step closer, never further out.
    QTest::newRow("at least one step in") << QList<GeoPoint>{{30.0, -10.0}, {40.0, 10.0}}
        << QSizeF(400, 400) << 5.0 << 6.0 << false;
    // clang-format on
}

void MapMathTest::clusterCameraFitsItsPins()
{
    QFETCH(QList<GeoPoint>, pins);
    QFETCH(QSizeF, view);
    QFETCH(double, zoom);
    QFETCH(double, expected);
    QFETCH(bool, fits);
    const std::vector<GeoPoint> list(pins.begin(), pins.end());
    const ClusterCamera camera = ClusterCamera::forPins(list, view, zoom, 20);
    QVERIFY(camera.zoom >= zoom + 1 || camera.zoom == 20);
    QVERIFY(camera.zoom <= 20);
    if (expected >= 0)
        QCOMPARE(camera.zoom, expected);
    // Every pin inside the view's margin at the new camera.
    const QPointF centre = *WebMercator::project(camera.center, camera.zoom);
    const QRectF shown(centre - QPointF(view.width() / 2, view.height() / 2), view);
    const double margin = ClusterCamera::defaultMargin - 0.5;
    for (const GeoPoint &pin : list) {
        const QPointF p = *WebMercator::project(pin, camera.zoom);
        QCOMPARE(shown.adjusted(margin, margin, -margin, -margin).contains(p), fits);
    }
    // The box's centre is the camera's centre.
    double south = 90, north = -90, west = 180, east = -180;
    for (const GeoPoint &pin : list) {
        south = std::min(south, pin.latitude);
        north = std::max(north, pin.latitude);
        west = std::min(west, pin.longitude);
        east = std::max(east, pin.longitude);
    }
    QVERIFY(camera.center.latitude > south - 1e-9 && camera.center.latitude < north + 1e-9);
    QVERIFY(std::abs(camera.center.longitude - (west + east) / 2) < 1e-9);
    // Empty: the camera stays at its zoom.
    QCOMPARE(ClusterCamera::forPins({}, view, zoom, 20).zoom, zoom);
}

void MapMathTest::snapping_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("snapped");
    // clang-format off
    QTest::newRow("36.776 up") << 36.776 << 3678 * 0.01;
    QTest::newRow("-3.065 away from zero") << -3.065 << -307 * 0.01;
    QTest::newRow("36.785 just below the half") << 36.785 << 3678 * 0.01;
    QTest::newRow("3.07 is 307*0.01") << 3.07 << 3.0700000000000003;
    QTest::newRow("0.005 away from zero") << 0.005 << 0.01;
    QTest::newRow("-0.005 away from zero") << -0.005 << -0.01;
    QTest::newRow("zero") << 0.0 << 0.0;
    // clang-format on
}

void MapMathTest::snapping()
{
    QFETCH(double, value);
    QFETCH(double, snapped);
    QCOMPARE(MapSnapping::snap(value), snapped); // exact: the stored value is this double
}

void MapMathTest::sameCell()
{
    QVERIFY(MapSnapping::sameSnappedCenter({36.78, 3.07}, {36.7849, 3.0651}));
    QVERIFY(!MapSnapping::sameSnappedCenter({36.78, 3.07}, {36.7851, 3.07}));
    QVERIFY(!MapSnapping::sameSnappedCenter({36.78, 3.07}, {36.78, 3.0749999 + 0.0001}));
}

void MapMathTest::decimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("10000.0") << 10000.0 << QStringLiteral("10000");
    QTest::newRow("2.5") << 2.5 << QStringLiteral("2.5");
    QTest::newRow("snapped") << 307 * 0.01 << QStringLiteral("3.0700000000000003");
    QTest::newRow("big") << 1e6 << QStringLiteral("1000000");
    // clang-format on
}

void MapMathTest::decimalText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(MapSnapping::decimalText(value), text);
}

void MapMathTest::circlePictureMatchesThePainter_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");
    // The map's search circle, a cluster's outer ring, its plain discs, and the edge cases.
    QTest::newRow("search circle") << 165.3 << 2.0 << QColor(0, 0xB8, 0xD4, 38) << QColor(0, 0xB8, 0xD4);
    QTest::newRow("cluster ring") << 22.5 << 1.0 << QColor(230, 120, 0, 38) << QColor(230, 120, 0);
    QTest::newRow("plain disc") << 11.0 << 0.0 << QColor(230, 120, 0) << QColor(Qt::transparent);
    QTest::newRow("outline only") << 40.0 << 3.0 << QColor(Qt::transparent) << QColor(Qt::red);
    QTest::newRow("wider outline than radius") << 2.0 << 6.0 << QColor(Qt::blue) << QColor(0, 255, 0, 128);
    QTest::newRow("tiny") << 0.6 << 0.0 << QColor(Qt::black) << QColor(Qt::transparent);
}

// Against the true picture (each pixel sampled 64 times) and the painter's own anti-aliased
// ellipse with a brush and a pen: the same pixels inside and outside, edges within a few levels,
// as much paint in all; and any part of the picture is the same as that part cut from the whole
// (the map draws parts of large circles).
void MapMathTest::circlePictureMatchesThePainter()
{
    QFETCH(double, radius);
    QFETCH(double, borderWidth);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);
    const int reach = int(std::ceil(radius + borderWidth / 2)) + 2;
    const QRect whole(-reach, -reach, 2 * reach, 2 * reach);
    const QImage ours = circlePicture(whole, radius, borderWidth, fill, border);
    QCOMPARE(ours.size(), whole.size());

    QImage painted(whole.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-whole.topLeft());
        p.setBrush(fill.alpha() > 0 ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.setPen(borderWidth > 0 && border.alpha() > 0 ? QPen(border, borderWidth) : QPen(Qt::NoPen));
        p.drawEllipse(QPointF(0, 0), radius, radius);
    }
    // The true picture: each pixel the mean of 8 × 8 samples of the fill under the outline.
    const auto sampled = [&](int x, int y) {
        const double inner = std::max(0.0, radius - borderWidth / 2), outer = radius + borderWidth / 2;
        double a = 0, r = 0, g = 0, b = 0;
        for (int i = 0; i < 64; ++i) {
            const double dx = whole.x() + x + (i % 8 + 0.5) / 8, dy = whole.y() + y + (i / 8 + 0.5) / 8;
            const double d = std::hypot(dx, dy);
            const double cb = borderWidth > 0 && d >= inner && d < outer ? border.alphaF() : 0;
            const double cf = d < radius ? fill.alphaF() * (1 - cb) : 0;
            a += cb + cf;
            r += cb * border.redF() + cf * fill.redF();
            g += cb * border.greenF() + cf * fill.greenF();
            b += cb * border.blueF() + cf * fill.blueF();
        }
        return std::array<double, 4>{a * 255 / 64, r * 255 / 64, g * 255 / 64, b * 255 / 64};
    };
    int worstPainted = 0;
    double worstTrue = 0, paintOurs = 0, paintTrue = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = painted.pixel(x, y);
            worstPainted = std::max({worstPainted, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            const auto t = sampled(x, y);
            worstTrue = std::max({worstTrue, std::abs(qAlpha(a) - t[0]), std::abs(qRed(a) - t[1]),
                                  std::abs(qGreen(a) - t[2]), std::abs(qBlue(a) - t[3])});
            paintOurs += qAlpha(a);
            paintTrue += t[0];
        }
    }
    QVERIFY2(worstTrue <= 40, qPrintable(QStringLiteral("a pixel differs from the true one by %1").arg(worstTrue)));
    QVERIFY2(std::abs(paintOurs - paintTrue) <= 0.01 * paintTrue + 128,
             qPrintable(QStringLiteral("paint %1 against %2").arg(paintOurs).arg(paintTrue)));
    QVERIFY2(worstPainted <= 64,
             qPrintable(QStringLiteral("a pixel differs from the painter's by %1").arg(worstPainted)));
    // The centre and the corners: exactly the fill, and nothing.
    if (radius > borderWidth + 2)
        QCOMPARE(ours.pixel(reach, reach), painted.pixel(reach, reach));
    QCOMPARE(ours.pixel(0, 0), 0u);

    // Parts: a quarter, a strip across the edge, one beside the circle, one wider than it.
    for (const QRect &part : {QRect(0, 0, reach, reach), QRect(-reach, -3, 2 * reach, 7), QRect(reach + 5, 0, 9, 4),
                              QRect(-reach - 10, -reach - 3, 2 * reach + 20, 5)}) {
        const QImage cut = circlePicture(part, radius, borderWidth, fill, border);
        const QImage expected = whole.contains(part)
            ? ours.copy(part.translated(-whole.topLeft()))
            : circlePicture(part.united(whole), radius, borderWidth, fill, border)
                  .copy(part.translated(-part.united(whole).topLeft()));
        QVERIFY2(
            cut == expected,
            qPrintable(
                QStringLiteral("part %1,%2 %3x%4").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height())));
    }
}

QTEST_MAIN(MapMathTest)
#include "moc_map_math_test.cpp"
