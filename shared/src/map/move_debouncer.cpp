// SPDX-License-Identifier: MIT
#include "move_debouncer.h"

#include "map_snapping.h"

// Holds at most one pending move, replaced whole by the next one outside the search cell. A
// move-end at 1000 ms can fire from 1600 ms on, and firing clears it, so it settles once.
MoveDebouncer::Action MoveDebouncer::moveEnded(const GeoPoint &camera, double zoom, const GeoPoint &searchCenter,
                                               qint64 nowMs)
{
    if (MapSnapping::sameSnappedCenter(camera, searchCenter))
        return Action::StoreZoomOnly;
    m_pending = Pending{camera, zoom, nowMs + delayMs};
    return Action::Armed;
}

std::optional<qint64> MoveDebouncer::deadline() const
{
    if (!m_pending)
        return std::nullopt;
    return m_pending->deadline;
}

std::optional<MoveDebouncer::Settled> MoveDebouncer::fire(qint64 nowMs)
{
    if (!m_pending || nowMs < m_pending->deadline)
        return std::nullopt;
    // Copied out first, since the reset destroys the pending camera.
    const Settled s{MapSnapping::snap(m_pending->camera), m_pending->zoom};
    m_pending.reset();
    return s;
}
