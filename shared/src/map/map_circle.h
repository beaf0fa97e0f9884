// SPDX-License-Identifier: MIT
#pragma once

#include "map_layer_item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// A circle of a radius in metres around a position, filled and outlined, drawn as
// scene-graph geometry over the whole map (painted by the software renderer's painter there).
class MapCircle : public MapLayerItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double latitude MEMBER m_latitude NOTIFY shapeChanged)
    Q_PROPERTY(double longitude MEMBER m_longitude NOTIFY shapeChanged)
    Q_PROPERTY(double radiusMeters MEMBER m_radius NOTIFY shapeChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY shapeChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY shapeChanged)
    Q_PROPERTY(double borderWidth MEMBER m_borderWidth NOTIFY shapeChanged)
    Q_PROPERTY(double pixelRadius READ pixelRadius NOTIFY shapeChanged)

public:
    explicit MapCircle(QQuickItem *parent = nullptr);
    double pixelRadius() const { return m_pixelRadius; }

signals:
    void shapeChanged();

protected:
    void relayout() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    QSGNode *updateSoftwareNode(QSGNode *old);

    double m_latitude = 0;
    double m_longitude = 0;
    double m_radius = 0;
    QColor m_color = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    double m_borderWidth = 0;
    QPointF m_centerPx;
    double m_pixelRadius = 0;
};
