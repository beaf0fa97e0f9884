// SPDX-License-Identifier: MIT
#include "map_item_anchor.h"

#include "tile_map.h"

// Places the item by turning its coordinates into a map point and shifting it by the anchor's
// share of the item's size. Coordinate and anchor changes reach relayout through positionChanged,
// size changes directly.
MapItemAnchor::MapItemAnchor(QQuickItem *parent) : MapLayerItem(parent)
{
    connect(this, &MapItemAnchor::positionChanged, this, &MapItemAnchor::relayout);
}

void MapItemAnchor::setLatitude(double v)
{
    if (v == m_latitude)
        return;
    m_latitude = v;
    emit positionChanged();
}

void MapItemAnchor::setLongitude(double v)
{
    if (v == m_longitude)
        return;
    m_longitude = v;
    emit positionChanged();
}

void MapItemAnchor::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    MapLayerItem::geometryChange(newGeometry, oldGeometry);
    // Moves are ignored because relayout itself moves the item and would be entered again.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void MapItemAnchor::relayout()
{
    TileMap *m = map();
    if (!m)
        return;
    const QPointF p = m->coordinateToPoint(m_latitude, m_longitude);
    if (!std::isfinite(p.x())) {
        setVisible(false);
        return;
    }
    // The map is not necessarily our parent: go through scene coordinates.
    const QPointF local = parentItem() ? parentItem()->mapFromItem(m, p) : p;
    // With the default anchors a 40 by 60 item starts 20 left of and 60 above the point.
    setPosition(QPointF(local.x() - m_anchorX * width(), local.y() - m_anchorY * height()));
}
