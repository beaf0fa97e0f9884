// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QQuickItem>

class TileMap;

// Base of the map's layers: finds the TileMap among its ancestors and calls
// relayout() whenever the camera or the map's size changes.
class MapLayerItem : public QQuickItem {
    Q_OBJECT
public:
    explicit MapLayerItem(QQuickItem *parent = nullptr);

protected:
    TileMap *map() const;
    virtual void relayout() = 0;
    // The map's zoom has not moved for a moment (TileMap::zoomSettled).
    virtual void zoomRested() {}
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;

private:
    void attach();
    QPointer<TileMap> m_map;
    QMetaObject::Connection m_cameraConnection;
    QMetaObject::Connection m_restConnection;
};
