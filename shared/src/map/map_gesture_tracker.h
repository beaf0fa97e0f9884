// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <QList>
#include <QPointF>

#include <optional>
#include <utility>

// The bookkeeping of the map's pan and pinch gestures, in item pixels and world pixels at the
// camera's zoom. `viewCenter` is the item's centre in item coordinates; times are
// milliseconds on any clock.
class MapGestureTracker {
public:
    static constexpr double flingMinSpeed = 250.0; // px/s
    static constexpr qint64 sampleWindowMs = 100;
    static constexpr qint64 releaseFreshMs = 80;

    struct Fling {
        QPointF distance; // world pixels the centre glides back by
        int durationMs = 0;
    };
    struct Camera {
        GeoPoint center;
        double zoom = 0;
    };

    // A press at `pos`: the world point under it (the camera centred on `worldCenter`) is kept
    // under the pointer from here on. Not dragging yet.
    void press(const QPointF &pos, qint64 timeMs, const QPointF &worldCenter, const QPointF &viewCenter);
    // The camera's world centre that keeps the pressed point under `pos`, or nothing while no
    // drag runs and the pointer is still within `startDistance` of the press.
    std::optional<QPointF> dragTo(const QPointF &pos, qint64 timeMs, const QPointF &viewCenter, double startDistance);
    bool isDragging() const { return m_dragging; }
    void setDragging(bool dragging) { m_dragging = dragging; }
    // Neither a pan nor a pinch runs any more.
    void reset()
    {
        m_dragging = false;
        m_pinching = false;
    }
    // The pointer's velocity (px/s) over the recent samples; zero once the last one is stale at `nowMs`.
    QPointF releaseVelocity(qint64 nowMs) const;
    // The glide after a release at `velocity`; nothing below the minimum speed.
    static std::optional<Fling> fling(const QPointF &velocity);

    // Two fingers down: the position under their midpoint stays under it while they scale the zoom.
    void startPinch(const QPointF &a, const QPointF &b, const QPointF &worldCenter, const QPointF &viewCenter,
                    double zoom);
    bool isPinching() const { return m_pinching; }
    Camera pinchCamera(const QPointF &a, const QPointF &b, const QPointF &viewCenter, double minZoom,
                       double maxZoom) const;

    // The centre that shows `anchor` at `itemPoint` at `zoom`.
    static GeoPoint centerKeeping(const GeoPoint &anchor, const QPointF &itemPoint, const QPointF &viewCenter,
                                  double zoom);

private:
    bool m_dragging = false;
    QPointF m_pressPos;
    QPointF m_panAnchorWorld; // world point that stays under the pointer
    QList<std::pair<qint64, QPointF>> m_samples;
    bool m_pinching = false;
    double m_pinchStartDistance = 0;
    double m_pinchStartZoom = 0;
    GeoPoint m_pinchAnchor;
};
