// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The drawing of the progress indicator: a faint full ring and a 100° arc with round ends,
// starting at the top, as wide as the item. Painted once into the item's picture; the spinner
// turns the item. A painted picture needs no shape renderer, so the first frame of the start
// screen, which shows one, loads none.
class SpinnerArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)

public:
    static constexpr qreal sweepDegrees = 100;

    explicit SpinnerArc(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void trackColorChanged();
    void lineWidthChanged();

private:
    QColor m_color = Qt::black;
    QColor m_trackColor = Qt::transparent;
    qreal m_lineWidth = 3;
};
