// SPDX-License-Identifier: MIT
#pragma once

#include "tour_enums.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// Backdrop over the whole overlay with the target's highlight cut out. It
// paints into its own texture: fill with the backdrop colour, then erase the
// highlight with destination-out blending. A transparent backdrop draws nothing
// and holds no texture.
class Spotlight : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF targetRect READ targetRect WRITE setTargetRect NOTIFY targetRectChanged)
    Q_PROPERTY(double padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(QColor overlayColor READ overlayColor WRITE setOverlayColor NOTIFY overlayColorChanged)
    Q_PROPERTY(HighlightShape::Value shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(double borderRadius READ borderRadius WRITE setBorderRadius NOTIFY borderRadiusChanged)
    Q_PROPERTY(QRectF highlightRect READ highlightRect NOTIFY highlightRectChanged)
public:
    explicit Spotlight(QQuickItem *parent = nullptr);

    QRectF targetRect() const { return m_target; }
    void setTargetRect(const QRectF &r);
    double padding() const { return m_padding; }
    void setPadding(double p);
    QColor overlayColor() const { return m_color; }
    void setOverlayColor(const QColor &c);
    HighlightShape::Value shape() const { return m_shape; }
    void setShape(HighlightShape::Value s);
    double borderRadius() const { return m_radius; }
    void setBorderRadius(double r);
    QRectF highlightRect() const;

    void paint(QPainter *painter) override;

    int paintCount() const { return m_paints; }

signals:
    void targetRectChanged();
    void paddingChanged();
    void overlayColorChanged();
    void shapeChanged();
    void borderRadiusChanged();
    void highlightRectChanged();

private:
    void geometryMaybeChanged();

    QRectF m_target;
    double m_padding = 8;
    QColor m_color = Qt::transparent;
    HighlightShape::Value m_shape = HighlightShape::Rounded;
    double m_radius = 12;
    QRectF m_lastHighlight;
    int m_paints = 0;
};
