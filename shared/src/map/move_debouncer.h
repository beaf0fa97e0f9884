// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <optional>

// Decides what a map move-end does: inside the search centre's 0.01-degree cell it only
// stores the zoom; elsewhere it (re)arms one 600 ms timer, and only the last move-end
// before the timer fires leads to a reload. Times are milliseconds on any clock.
class MoveDebouncer {
public:
    static constexpr int delayMs = 600;

    enum class Action { StoreZoomOnly, Armed };
    struct Settled {
        GeoPoint center; // camera centre, snapped
        double zoom = 0;
    };

    Action moveEnded(const GeoPoint &camera, double zoom, const GeoPoint &searchCenter, qint64 nowMs);
    // The pending deadline, if a timer is armed.
    std::optional<qint64> deadline() const;
    // When the deadline has passed: the settled viewport, and the timer is disarmed.
    std::optional<Settled> fire(qint64 nowMs);
    void cancel() { m_pending.reset(); }

private:
    struct Pending {
        GeoPoint camera;
        double zoom = 0;
        qint64 deadline = 0;
    };
    std::optional<Pending> m_pending;
};
