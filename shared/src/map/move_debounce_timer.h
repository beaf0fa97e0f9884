// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "move_debouncer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// MoveDebouncer on the event loop: its one timer as a real timer, its times from a real clock.
class MoveDebounceTimer : public QObject {
    Q_OBJECT
public:
    explicit MoveDebounceTimer(QObject *parent = nullptr);

    // Arms (or re-arms) the timer unless the move stays inside the search centre's cell.
    MoveDebouncer::Action moveEnded(const GeoPoint &camera, double zoom, const GeoPoint &searchCenter);
    // A move-end has armed the timer and it has not fired yet.
    bool isPending() const { return m_timer.isActive(); }

signals:
    // The timer of the last move-end has fired: the viewport it settled on.
    void settled(GeoPoint center, double zoom);

private:
    MoveDebouncer m_debouncer;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
