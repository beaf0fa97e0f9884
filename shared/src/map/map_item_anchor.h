// SPDX-License-Identifier: MIT
#pragma once

#include "map_layer_item.h"

#include <QtQml/qqmlregistration.h>

// Keeps itself at a position on the map: the point (anchorX * width, anchorY * height)
// of the item sits on the position (bottom centre by default, as for pins).
class MapItemAnchor : public MapLayerItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY positionChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY positionChanged)
    Q_PROPERTY(double anchorX MEMBER m_anchorX NOTIFY positionChanged)
    Q_PROPERTY(double anchorY MEMBER m_anchorY NOTIFY positionChanged)

public:
    explicit MapItemAnchor(QQuickItem *parent = nullptr);
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    void setLatitude(double v);
    void setLongitude(double v);

signals:
    void positionChanged();

protected:
    void relayout() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    double m_latitude = 0;
    double m_longitude = 0;
    double m_anchorX = 0.5;
    double m_anchorY = 1.0;
};
