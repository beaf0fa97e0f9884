// SPDX-License-Identifier: MIT
// The map's gestures: drag with fling, wheel, double click and pinch.
#include "tile_map.h"

#include "web_mercator.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <utility>

// Turns mouse, wheel and touch events into camera moves and brackets them as gestures.
// beginGesture() raises m_gestureActive, the handlers move the camera through setCamera() or
// zoomAround(), and endGesture() lowers the flag and emits moveEnded. The tracker keeps the press,
// drag and pinch state between events, while flings and double-click zooms go on in the shared
// animation after the event has returned. A press that never became a drag is reported as a tap.
void TileMap::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

qint64 TileMap::nowMs() const
{
    return m_clock ? m_clock().count() : m_elapsed.elapsed();
}

void TileMap::beginGesture()
{
    // Comes before the flag is raised: an interrupted animation ends its own gesture in here, and
    // would otherwise clear the flag of the new one.
    stopAnimation();
    // A wheel timer still pending would end the new gesture too early.
    m_wheelEnd.stop();
    m_gestureActive = true;
}

void TileMap::endGesture()
{
    // Makes a second call harmless, so one gesture cannot emit moveEnded twice.
    if (!m_gestureActive)
        return;
    m_gestureActive = false;
    // Cleared before refreshTiles(), so tiles that failed during the movement get another try at
    // its end, not at each step.
    m_tiles->clearFailed();
    refreshTiles();
    emit moveEnded();
}

void TileMap::stopAnimation()
{
    if (m_animation.state() == QAbstractAnimation::Running) {
        // An interrupted fling or zoom still ends its own gesture.
        m_animation.blockSignals(true);
        // The finished handler must stay silent here, because this branch clears the step and ends
        // the gesture itself.
        m_animation.stop();
        m_animation.blockSignals(false);
        m_animationStep = nullptr;
        endGesture();
    }
}

void TileMap::panTo(const QPointF &pos)
{
    // Read before dragTo(), which may itself start the drag; the gesture begins on that first step
    // only.
    const bool wasDragging = m_tracker.isDragging();
    const auto centerWorld
        = m_tracker.dragTo(pos, nowMs(), viewCenter(), QGuiApplication::styleHints()->startDragDistance());
    if (!centerWorld)
        return;
    if (!wasDragging)
        beginGesture();
    setCamera(WebMercator::unproject(*centerWorld, m_zoom), m_zoom);
}

void TileMap::endPan(bool allowFling)
{
    if (!m_tracker.isDragging())
        return;
    m_tracker.setDragging(false);
    const auto fling = MapGestureTracker::fling(allowFling ? m_tracker.releaseVelocity(nowMs()) : QPointF());
    if (!fling) {
        endGesture();
        return;
    }
    // Start and zoom are captured, so each step is computed from the start and not from the
    // previous step. The distance is subtracted because the map follows the finger: a fling to the
    // right moves the centre west.
    const QPointF startWorld = worldCenter();
    const double zoom = m_zoom;
    m_animationStep = [this, startWorld, distance = fling->distance, zoom](double t) {
        setCamera(WebMercator::unproject(startWorld - distance * t, zoom), zoom);
    };
    m_animation.setDuration(fling->durationMs);
    // Set each time, as a double click leaves its own curve on the shared animation.
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    m_animation.start();
}

void TileMap::mousePressEvent(QMouseEvent *e)
{
    stopAnimation();
    m_pressed = true;
    m_tracker.press(e->position(), nowMs(), worldCenter(), viewCenter());
    e->accept();
}

void TileMap::mouseMoveEvent(QMouseEvent *e)
{
    if (m_pressed && !m_tracker.isPinching())
        panTo(e->position());
}

void TileMap::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_tracker.isDragging()) {
        // Takes in the release point first, so that a fling starts from where the pointer really
        // ended.
        panTo(e->position());
        endPan(true);
    } else {
        const GeoPoint g = pointToCoordinate(e->position());
        emit tapped(g.latitude, g.longitude);
    }
}

void TileMap::mouseUngrabEvent()
{
    m_pressed = false;
    endPan(false);
}

void TileMap::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The release that follows the double click then finds no press and is not reported as a tap.
    m_pressed = false;
    beginGesture();
    const QPointF focus = e->position();
    const double from = m_zoom;
    // Goes to the next whole level after rounding: 11.4 leads to 12, 11.6 to 13, and 21.7 stops at
    // 22.
    const double to = std::min(maxZoom, std::round(m_zoom) + 1);
    m_animationStep = [this, focus, from, to](double t) { zoomAround(focus, from + (to - from) * t); };
    m_animation.setDuration(250);
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    m_animation.start();
    e->accept();
}

void TileMap::wheelEvent(QWheelEvent *e)
{
    // One wheel notch is 120 units and moves the zoom by half a level, so a delta of 240 adds 1.0.
    // A purely horizontal turn gives 0 and is left to other items.
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0) {
        e->ignore();
        return;
    }
    // Further notches within the settle time join the running wheel gesture; a drag or animation
    // in progress is replaced by a new one.
    if (!m_gestureActive || !m_wheelEnd.isActive())
        beginGesture();
    zoomAround(e->position(), m_zoom + steps * 0.5);
    m_wheelEnd.start(); // one move-end once the wheel rests
    e->accept();
}

void TileMap::touchEvent(QTouchEvent *e)
{
    const auto &points = e->points();
    QList<QPointF> active;
    for (const auto &p : points)
        if (p.state() != QEventPoint::Released)
            active.append(p.position());

    if (active.size() >= 2) {
        if (!m_tracker.isPinching()) {
            // A pan that gains a second finger stays the same gesture, so both share one
            // moveEnded.
            if (!m_gestureActive)
                beginGesture();
            m_tracker.startPinch(active[0], active[1], worldCenter(), viewCenter(), m_zoom);
        }
        const auto camera = m_tracker.pinchCamera(active[0], active[1], viewCenter(), minZoom, maxZoom);
        setCamera(camera.center, camera.zoom);
        e->accept();
        return;
    }
    if (active.size() == 1) {
        if (m_tracker.isPinching() || e->type() == QEvent::TouchBegin) {
            // A lifted finger continues as a one-finger pan from here.
            const bool wasPinching = m_tracker.isPinching();
            m_tracker.reset();
            stopAnimation();
            m_tracker.press(active[0], nowMs(), worldCenter(), viewCenter());
            if (wasPinching) {
                // Counts as a drag at once, so lifting the last finger ends the pan instead of
                // reporting a tap.
                m_tracker.setDragging(true);
                m_gestureActive = true;
            }
        } else {
            panTo(active[0]);
        }
        e->accept();
        return;
    }
    // All fingers lifted.
    if (m_tracker.isPinching()) {
        m_tracker.reset();
        endGesture();
    } else if (m_tracker.isDragging()) {
        endPan(true);
    } else if (!points.isEmpty()) {
        const GeoPoint g = pointToCoordinate(points.first().position());
        emit tapped(g.latitude, g.longitude);
    }
    e->accept();
}

void TileMap::touchUngrabEvent()
{
    m_tracker.reset(); // no fling: the same as a pan ended where it is
    endGesture();
}
