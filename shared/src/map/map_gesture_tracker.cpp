// SPDX-License-Identifier: MIT
#include "map_gesture_tracker.h"

#include "web_mercator.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

// Turns pointer positions into camera centres and zooms: a gesture fixes the point under the
// fingers at its start, and each move solves for the centre that keeps it there. A pan runs
// through press, dragTo and releaseVelocity, whose result suits fling; a pinch runs through
// startPinch and pinchCamera. The pan's anchor is in world pixels and holds for one zoom, the
// pinch's is geographic and outlasts zoom changes.
void MapGestureTracker::press(const QPointF &pos, qint64 timeMs, const QPointF &worldCenter, const QPointF &viewCenter)
{
    m_pressPos = pos;
    m_panAnchorWorld = worldCenter + pos - viewCenter;
    m_samples = {{timeMs, pos}};
    m_dragging = false;
}

std::optional<QPointF> MapGestureTracker::dragTo(const QPointF &pos, qint64 timeMs, const QPointF &viewCenter,
                                                 double startDistance)
{
    if (!m_dragging) {
        // The distance counts only until the drag starts; moving back near the press afterwards
        // still pans.
        if (QLineF(pos, m_pressPos).length() < startDistance)
            return std::nullopt;
        m_dragging = true;
    }
    m_samples.append({timeMs, pos});
    // Two samples always stay, however old the first, because a velocity needs a pair.
    while (m_samples.size() > 2 && timeMs - m_samples.first().first > sampleWindowMs)
        m_samples.removeFirst();
    return m_panAnchorWorld - (pos - viewCenter);
}

QPointF MapGestureTracker::releaseVelocity(qint64 nowMs) const
{
    if (m_samples.size() < 2)
        return {};
    const auto &a = m_samples.first();
    const auto &b = m_samples.last();
    const double dt = double(b.first - a.first) / 1000.0;
    // Equal times would divide by zero. Samples 50 ms and 20 px apart give 400 px/s.
    if (dt > 0 && nowMs - b.first < releaseFreshMs)
        return (b.second - a.second) / dt;
    return {};
}

std::optional<MapGestureTracker::Fling> MapGestureTracker::fling(const QPointF &velocity)
{
    const double speed = std::hypot(velocity.x(), velocity.y());
    if (speed < flingMinSpeed)
        return std::nullopt;
    // Glide on, decelerating, over a distance that grows with the release speed.
    const double durationS = std::clamp(speed / 2500.0, 0.35, 1.2);
    // At 1000 px/s the glide lasts 0.4 s and covers 180 px.
    return Fling{velocity * durationS * 0.45, int(durationS * 1000)};
}

void MapGestureTracker::startPinch(const QPointF &a, const QPointF &b, const QPointF &worldCenter,
                                   const QPointF &viewCenter, double zoom)
{
    m_dragging = false;
    m_pinching = true;
    // At least one pixel, so that pinchCamera never divides by zero.
    m_pinchStartDistance = std::max(1.0, QLineF(a, b).length());
    m_pinchStartZoom = zoom;
    m_pinchAnchor = WebMercator::unproject(worldCenter + (a + b) / 2.0 - viewCenter, zoom);
}

MapGestureTracker::Camera MapGestureTracker::pinchCamera(const QPointF &a, const QPointF &b, const QPointF &viewCenter,
                                                         double minZoom, double maxZoom) const
{
    const double dist = std::max(1.0, QLineF(a, b).length());
    // Doubling the finger distance adds one level: 100 to 200 px takes zoom 12 to 13, within the
    // limits.
    const double z = std::clamp(m_pinchStartZoom + std::log2(dist / m_pinchStartDistance), minZoom, maxZoom);
    return {centerKeeping(m_pinchAnchor, (a + b) / 2.0, viewCenter, z), z};
}

GeoPoint MapGestureTracker::centerKeeping(const GeoPoint &anchor, const QPointF &itemPoint, const QPointF &viewCenter,
                                          double zoom)
{
    const QPointF anchorWorld = WebMercator::project(anchor, zoom).value_or(QPointF());
    return WebMercator::unproject(anchorWorld - (itemPoint - viewCenter), zoom);
}
