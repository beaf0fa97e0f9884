// SPDX-License-Identifier: MIT
#include "spinner_arc.h"

#include <QPainter>
#include <QPen>

SpinnerArc::SpinnerArc(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The picture is turned every frame: sampled smoothly, its edge stays round.
    setSmooth(true);
}

void SpinnerArc::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void SpinnerArc::setTrackColor(const QColor &color)
{
    if (color == m_trackColor)
        return;
    m_trackColor = color;
    update();
    emit trackColorChanged();
}

void SpinnerArc::setLineWidth(qreal width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    update();
    emit lineWidthChanged();
}

void SpinnerArc::paint(QPainter *painter)
{
    const qreal side = qMin(width(), height());
    if (side <= m_lineWidth)
        return;
    // The stroke's middle runs one line width inside the edge, as the shape it replaces did.
    const qreal radius = side / 2 - m_lineWidth;
    const QRectF circle(width() / 2 - radius, height() / 2 - radius, 2 * radius, 2 * radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    if (m_trackColor.alpha() > 0) {
        painter->setPen(QPen(m_trackColor, m_lineWidth));
        painter->drawEllipse(circle);
    }
    QPen arc(m_color, m_lineWidth);
    arc.setCapStyle(Qt::RoundCap);
    painter->setPen(arc);
    // Qt counts sixteenths of a degree, counter-clockwise from three o'clock: from twelve
    // o'clock, clockwise.
    painter->drawArc(circle, 90 * 16, -int(sweepDegrees * 16));
}
