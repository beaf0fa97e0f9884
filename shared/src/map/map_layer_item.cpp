// SPDX-License-Identifier: MIT
#include "map_layer_item.h"

#include "tile_map.h"

// Ties a layer to the nearest TileMap above it. attach() runs when the item completes and when its
// parent changes; it moves both signal connections to the map it finds and then lays out.
MapLayerItem::MapLayerItem(QQuickItem *parent) : QQuickItem(parent) {}

void MapLayerItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        attach();
}

TileMap *MapLayerItem::map() const
{
    return m_map;
}

void MapLayerItem::componentComplete()
{
    QQuickItem::componentComplete();
    attach();
}

void MapLayerItem::attach()
{
    TileMap *found = nullptr;
    for (QQuickItem *p = parentItem(); p && !found; p = p->parentItem())
        found = qobject_cast<TileMap *>(p);
    // Null equals null here, so a layer that had no map and finds none is not laid out.
    if (found == m_map)
        return;
    disconnect(m_cameraConnection);
    disconnect(m_restConnection);
    m_map = found;
    if (m_map) {
        m_cameraConnection = connect(m_map, &TileMap::cameraChanged, this, &MapLayerItem::relayout);
        m_restConnection = connect(m_map, &TileMap::zoomSettled, this, &MapLayerItem::zoomRested);
    }
    // Also runs when the map was lost, so relayout() has to cope with a null map().
    relayout();
}
