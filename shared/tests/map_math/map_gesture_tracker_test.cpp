// SPDX-License-Identifier: MIT
// The map's gesture bookkeeping: when a drag starts, the pressed point staying under the
// pointer, the fling after a release, and the pinch zoom.
#include "map/map_gesture_tracker.h"
#include "map/web_mercator.h"

#include <QtTest>

namespace {
using Samples = QList<std::pair<qint64, QPointF>>; // the press first, then the moves
// The screen point that shows the camera's world centre. A screen point p therefore lies over the
// world point worldCenter + p - viewCenter.
const QPointF viewCenter(300, 200);
const QPointF worldCenter(140'000, 100'000); // at zoom 10
} // namespace

// Qt Test runs each test once for every row that the slot of the same name ending in _data adds.
// Times are passed in as plain milliseconds, so no test waits for a real clock.
class MapGestureTrackerTest : public QObject {
    Q_OBJECT
private slots:
    void drag_data();
    void drag();
    void fling_data();
    void fling();
    void pinch_data();
    void pinch();
};

void MapGestureTrackerTest::drag_data()
{
    QTest::addColumn<QList<QPointF>>("moves"); // after a press at (100, 100)
    QTest::addColumn<bool>("dragging");
    // clang-format off
    QTest::newRow("within the start distance") << QList<QPointF>{{105, 100}, {100, 109.9}} << false;
    // The offset (6, 8) is exactly 10 px long, and the limit itself already counts as a drag. The
    // row above stops at 9.9 px.
    QTest::newRow("at the start distance") << QList<QPointF>{{106, 108}} << true;
    // The first move, 40 px away, starts the drag. The second is only 1 px from the press and must
    // not end it.
    QTest::newRow("back near the press once dragging") << QList<QPointF>{{140, 100}, {101, 100}} << true;
    QTest::newRow("far in one move") << QList<QPointF>{{-250, 380}} << true;
    // clang-format on
}

void MapGestureTrackerTest::drag()
{
    QFETCH(QList<QPointF>, moves);
    QFETCH(bool, dragging);
    const QPointF press(100, 100);
    // Here (139800, 99900): 140000 + 100 - 300 and 100000 + 100 - 200.
    const QPointF pressedWorld = worldCenter + press - viewCenter;
    MapGestureTracker t;
    t.press(press, 0, worldCenter, viewCenter);
    std::optional<QPointF> center;
    for (int i = 0; i < moves.size(); ++i)
        center = t.dragTo(moves[i], 10 * (i + 1), viewCenter, 10);
    QCOMPARE(t.isDragging(), dragging);
    // Only the last move's answer is kept: a centre comes back exactly when the drag is on.
    QCOMPARE(center.has_value(), dragging);
    // The distance covered before the drag began is not lost. For the move to (106, 108) the
    // centre must be (139994, 99992), which is the whole offset of (6, 8) from the start.
    if (center) // the world point first pressed is under the pointer again
        QCOMPARE(*center + moves.last() - viewCenter, pressedWorld);
}

void MapGestureTrackerTest::fling_data()
{
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<qint64>("releaseAt");
    QTest::addColumn<int>("durationMs"); // 0: no fling
    QTest::addColumn<double>("distanceX");
    const Samples quick{{0, {100, 100}}, {20, {130, 100}}, {40, {160, 100}}, {60, {190, 100}}}; // 1500 px/s
    // clang-format off
    QTest::newRow("quick, fresh release") << quick << qint64(70) << 600 << 1500 * 0.6 * 0.45;
    // 139 - 60 = 79 ms of stillness still flings, and at the full 1500 px/s: the wait before the
    // release does not lower the speed.
    QTest::newRow("last move 79 ms before") << quick << qint64(139) << 600 << 1500 * 0.6 * 0.45;
    // One millisecond more, 140 - 60 = 80, counts as a stop, so the limit belongs to the resting
    // side.
    QTest::newRow("at rest 80 ms before release") << quick << qint64(140) << 0 << 0.0;
    // 31.25 px in 0.125 s is exactly 250 px/s, and these numbers have no rounding in binary, so
    // the row sits right on the limit. The next one, 31 px, gives 248.
    QTest::newRow("at the minimum speed") << Samples{{0, {100, 100}}, {125, {131.25, 100}}} << qint64(125) << 350 << 250 * 0.35 * 0.45;
    QTest::newRow("under the minimum speed") << Samples{{0, {100, 100}}, {125, {131, 100}}} << qint64(125) << 0 << 0.0;
    // 200 px in 20 ms is 10000 px/s to the left. The glide lasts 1200 ms and covers -5400 px,
    // keeping the sign of the movement.
    QTest::newRow("longest glide") << Samples{{0, {0, 100}}, {20, {-200, 100}}} << qint64(20) << 1200 << -10000 * 1.2 * 0.45;
    // The fast start left the last 100 ms: 100 px/s, not 575.
    QTest::newRow("only recent samples count") << Samples{{0, {100, 100}}, {10, {200, 100}}, {150, {210, 100}}, {200, {215, 100}}} << qint64(200) << 0 << 0.0;
    // clang-format on
}

void MapGestureTrackerTest::fling()
{
    QFETCH(Samples, samples);
    QFETCH(qint64, releaseAt);
    QFETCH(int, durationMs);
    QFETCH(double, distanceX);
    MapGestureTracker t;
    t.press(samples.first().second, samples.first().first, worldCenter, viewCenter);
    // The first sample was the press, so it is skipped. Every move must return a centre, so a new
    // row's first move has to be at least 10 px from its press.
    for (const auto &[time, pos] : samples.mid(1))
        QVERIFY(t.dragTo(pos, time, viewCenter, 10));
    const auto fling = MapGestureTracker::fling(t.releaseVelocity(releaseAt));
    // A duration of 0 in the table stands for an empty result, not for a fling of no length.
    QCOMPARE(fling.has_value(), durationMs > 0);
    if (fling) {
        QCOMPARE(fling->durationMs, durationMs);
        QCOMPARE(fling->distance, QPointF(distanceX, 0));
    }
}

void MapGestureTrackerTest::pinch_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<double>("zoom"); // from 10 with the fingers 100 px apart
    // clang-format off
    QTest::newRow("apart to twice") << QPointF(150, 200) << QPointF(350, 200) << 11.0;
    // 50 px between the fingers is half of 100, so one zoom level less. The midpoint also moves,
    // from (250, 200) to (400, 325), so this row checks zooming and panning together.
    QTest::newRow("together to half, moved") << QPointF(400, 300) << QPointF(400, 350) << 9.0;
    QTest::newRow("unchanged") << QPointF(200, 200) << QPointF(300, 200) << 10.0;
    // 6400 / 100 is 64, or six levels, which would give 16. The limit passed to pinchCamera is 15.
    QTest::newRow("clamped at the top") << QPointF(0, 0) << QPointF(0, 6400) << 15.0;
    // A distance of 0 has no logarithm, so the expected zoom is that of fingers 1 px apart: 10 -
    // log2(100), about 3.36.
    QTest::newRow("fingers together") << QPointF(250, 250) << QPointF(250, 250) << 10 - std::log2(100.0);
    // clang-format on
}

void MapGestureTrackerTest::pinch()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(double, zoom);
    MapGestureTracker t;
    t.press({250, 200}, 0, worldCenter, viewCenter);
    // A 50 px move starts a drag first, so that the pinch has one to take over. The check on
    // isDragging below depends on it.
    QVERIFY(t.dragTo({300, 200}, 10, viewCenter, 10));
    const QPointF startMid(250, 200);
    // The pinch starts from the camera given here, worldCenter at zoom 10, and not from the centre
    // the drag has just returned. The anchor below is computed from the same camera.
    t.startPinch({200, 200}, {300, 200}, worldCenter, viewCenter, 10);
    QVERIFY(t.isPinching());
    QVERIFY(!t.isDragging());
    const GeoPoint anchor = WebMercator::unproject(worldCenter + startMid - viewCenter, 10);
    const auto camera = t.pinchCamera(a, b, viewCenter, 0, 15);
    QCOMPARE(camera.zoom, zoom);
    // The position first under the fingers' midpoint is under their midpoint now.
    const QPointF centerWorld = *WebMercator::project(camera.center, camera.zoom);
    // World pixels change their scale with the zoom, so the midpoint is turned back into a
    // position at the new zoom. Only positions can be compared with the anchor, which was taken at
    // zoom 10.
    const GeoPoint under = WebMercator::unproject(centerWorld + (a + b) / 2.0 - viewCenter, camera.zoom);
    QVERIFY(std::abs(under.latitude - anchor.latitude) < 1e-9);
    QVERIFY(std::abs(under.longitude - anchor.longitude) < 1e-9);
}

QTEST_MAIN(MapGestureTrackerTest)
#include "map_gesture_tracker_test.moc"
