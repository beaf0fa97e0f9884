// SPDX-License-Identifier: MIT
#include "move_debounce_timer.h"

// Drives the debouncer with a single-shot timer, restarted by each move-end that arms it; the
// clock starts here because moveEnded() stamps moves with its elapsed time.
MoveDebounceTimer::MoveDebounceTimer(QObject *parent) : QObject(parent)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const auto deadline = m_debouncer.deadline();
        if (!deadline)
            return;
        // Passing the deadline itself, not the clock's reading, lets a slightly early timeout
        // still settle.
        if (const auto settledAt = m_debouncer.fire(*deadline))
            emit settled(settledAt->center, settledAt->zoom);
    });
}

MoveDebouncer::Action MoveDebounceTimer::moveEnded(const GeoPoint &camera, double zoom, const GeoPoint &searchCenter)
{
    const auto action = m_debouncer.moveEnded(camera, zoom, searchCenter, m_clock.elapsed());
    if (action == MoveDebouncer::Action::Armed)
        m_timer.start(MoveDebouncer::delayMs);
    return action;
}
