// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a marker's popup card stands. Above the pin by default; below its foot when the room
// above (up to the top of `area`, the part of the map no control covers) is too short and
// below has more; shifted sideways to stay inside `area`. The pointer of the card stays over
// the marker as far as the card reaches. A marker outside `area` (panned off, or under a
// control) keeps the plain place above it, so the card moves with the map.
struct MapPopupPlacement {
    QPointF topLeft;
    bool below = false;
    // The pointer's centre, from the card's left edge.
    double pointerX = 0;

    // `marker` is the pin's foot, `card` the card with its pointer, `markerHeight` the pin's.
    static MapPopupPlacement place(QPointF marker, QSizeF card, double markerHeight, QRectF area);
};
