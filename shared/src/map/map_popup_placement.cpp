// SPDX-License-Identifier: MIT
#include "map_popup_placement.h"

#include <algorithm>

namespace {
// The pointer keeps clear of the card's rounded corners.
constexpr double pointerInset = 18;
} // namespace

MapPopupPlacement MapPopupPlacement::place(QPointF marker, QSizeF card, double markerHeight, QRectF area)
{
    MapPopupPlacement p;
    const double aboveTop = marker.y() - markerHeight - card.height();
    p.topLeft = QPointF(marker.x() - card.width() / 2, aboveTop);
    p.pointerX = card.width() / 2;
    if (area.isEmpty() || !area.contains(marker))
        return p;

    const double roomAbove = marker.y() - markerHeight - area.top();
    const double roomBelow = area.bottom() - marker.y();
    if (roomAbove < card.height() && roomBelow > roomAbove) {
        p.below = true;
        p.topLeft.setY(marker.y());
    }
    // Sideways into the area; a card wider than the area is centred on it.
    double x = p.topLeft.x();
    if (card.width() >= area.width())
        x = area.center().x() - card.width() / 2;
    else
        x = std::clamp(x, area.left(), area.right() - card.width());
    p.topLeft.setX(x);
    const double lo = std::min(pointerInset, card.width() / 2);
    p.pointerX = std::clamp(marker.x() - x, lo, card.width() - lo);
    return p;
}
