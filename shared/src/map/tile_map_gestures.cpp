// SPDX-License-Identifier: MIT
// The map's gestures: drag with fling, wheel, double click and pinch.
#include "tile_map.h"

#include "web_mercator.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace {

constexpr double flingMinSpeed = 250.0; // px/s

} // namespace

void TileMap::beginGesture()
{
    stopAnimation();
    m_wheelEnd.stop();
    m_gestureActive = true;
}

void TileMap::endGesture()
{
    if (!m_gestureActive)
        return;
    m_gestureActive = false;
    m_tiles->clearFailed();
    refreshTiles();
    emit moveEnded();
}

void TileMap::stopAnimation()
{
    if (m_animation.state() == QAbstractAnimation::Running) {
        // An interrupted fling or zoom still ends its own gesture.
        m_animation.blockSignals(true);
        m_animation.stop();
        m_animation.blockSignals(false);
        m_animationStep = nullptr;
        endGesture();
    }
}

void TileMap::beginPan(const QPointF &pos, qint64 timeMs)
{
    m_pressPos = pos;
    m_panAnchorPos = pos;
    m_panAnchorWorld = worldCenter() + pos - QPointF(width() / 2.0, height() / 2.0);
    m_samples = {{timeMs, pos}};
    m_dragging = false;
}

void TileMap::panTo(const QPointF &pos, qint64 timeMs)
{
    if (!m_dragging) {
        if (QLineF(pos, m_pressPos).length() < QGuiApplication::styleHints()->startDragDistance())
            return;
        m_dragging = true;
        beginGesture();
    }
    const QPointF centerWorld = m_panAnchorWorld - (pos - QPointF(width() / 2.0, height() / 2.0));
    setCamera(WebMercator::unproject(centerWorld, m_zoom), m_zoom);
    m_samples.append({timeMs, pos});
    while (m_samples.size() > 2 && timeMs - m_samples.first().first > 100)
        m_samples.removeFirst();
}

void TileMap::endPan(bool allowFling)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    QPointF velocity;
    if (allowFling && m_samples.size() >= 2) {
        const auto &a = m_samples.first();
        const auto &b = m_samples.last();
        const double dt = double(b.first - a.first) / 1000.0;
        if (dt > 0 && m_clock.elapsed() - b.first < 80)
            velocity = (b.second - a.second) / dt;
    }
    const double speed = std::hypot(velocity.x(), velocity.y());
    if (speed < flingMinSpeed) {
        endGesture();
        return;
    }
    // Glide on, decelerating, over a distance that grows with the release speed.
    const double durationS = std::clamp(speed / 2500.0, 0.35, 1.2);
    const QPointF distance = velocity * durationS * 0.45;
    const QPointF startWorld = worldCenter();
    const double zoom = m_zoom;
    m_animationStep = [this, startWorld, distance, zoom](double t) {
        setCamera(WebMercator::unproject(startWorld - distance * t, zoom), zoom);
    };
    m_animation.setDuration(int(durationS * 1000));
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    m_animation.start();
}

void TileMap::mousePressEvent(QMouseEvent *e)
{
    stopAnimation();
    m_pressed = true;
    beginPan(e->position(), m_clock.elapsed());
    e->accept();
}

void TileMap::mouseMoveEvent(QMouseEvent *e)
{
    if (m_pressed && !m_pinching)
        panTo(e->position(), m_clock.elapsed());
}

void TileMap::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_dragging) {
        panTo(e->position(), m_clock.elapsed());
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
    m_pressed = false;
    beginGesture();
    const QPointF focus = e->position();
    const double from = m_zoom;
    const double to = std::min(maxZoom, std::round(m_zoom) + 1);
    m_animationStep = [this, focus, from, to](double t) { zoomAround(focus, from + (to - from) * t); };
    m_animation.setDuration(250);
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    m_animation.start();
    e->accept();
}

void TileMap::wheelEvent(QWheelEvent *e)
{
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0) {
        e->ignore();
        return;
    }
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
        const QPointF mid = (active[0] + active[1]) / 2.0;
        const double dist = std::max(1.0, QLineF(active[0], active[1]).length());
        if (!m_pinching) {
            if (!m_gestureActive)
                beginGesture();
            m_dragging = false;
            m_pinching = true;
            m_pinchStartDistance = dist;
            m_pinchStartZoom = m_zoom;
            m_pinchAnchor = pointToCoordinate(mid);
        }
        // Keep the position first under the fingers' midpoint under it while scaling.
        const double z = std::clamp(m_pinchStartZoom + std::log2(dist / m_pinchStartDistance), minZoom, maxZoom);
        const QPointF anchorWorld = WebMercator::project(m_pinchAnchor, z).value_or(QPointF());
        setCamera(WebMercator::unproject(anchorWorld - (mid - QPointF(width() / 2.0, height() / 2.0)), z), z);
        e->accept();
        return;
    }
    if (active.size() == 1) {
        if (m_pinching || e->type() == QEvent::TouchBegin) {
            // A lifted finger continues as a one-finger pan from here.
            const bool wasPinching = m_pinching;
            m_pinching = false;
            stopAnimation();
            beginPan(active[0], m_clock.elapsed());
            if (wasPinching) {
                m_dragging = true;
                m_gestureActive = true;
            }
        } else {
            panTo(active[0], m_clock.elapsed());
        }
        e->accept();
        return;
    }
    // All fingers lifted.
    if (m_pinching) {
        m_pinching = false;
        m_dragging = false;
        endGesture();
    } else if (m_dragging) {
        endPan(true);
    } else if (!points.isEmpty()) {
        const GeoPoint g = pointToCoordinate(points.first().position());
        emit tapped(g.latitude, g.longitude);
    }
    e->accept();
}

void TileMap::touchUngrabEvent()
{
    m_pinching = false;
    endPan(false);
    endGesture();
}
