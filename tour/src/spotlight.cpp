// SPDX-License-Identifier: MIT
#include "spotlight.h"

#include "tooltip_layout.h"

#include <QPainter>

Spotlight::Spotlight(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Transparent at first: nothing to draw, so no texture of the whole overlay's size (two of
    // them under the software renderer) is made.
    setFlag(ItemHasContents, false);
}

QRectF Spotlight::highlightRect() const
{
    return TooltipLayout::highlightRect(m_target, m_padding);
}

void Spotlight::geometryMaybeChanged()
{
    // Repaint only when the highlight actually moved or changed size.
    const QRectF r = highlightRect();
    if (r == m_lastHighlight)
        return;
    m_lastHighlight = r;
    emit highlightRectChanged();
    update();
}

void Spotlight::setTargetRect(const QRectF &r)
{
    if (m_target == r)
        return;
    m_target = r;
    emit targetRectChanged();
    geometryMaybeChanged();
}

void Spotlight::setPadding(double p)
{
    if (qFuzzyCompare(m_padding, p))
        return;
    m_padding = p;
    emit paddingChanged();
    geometryMaybeChanged();
}

void Spotlight::setOverlayColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    if (m_color.alpha() != 0)
        setFlag(ItemHasContents, true); // kept: made transparent again, it paints its texture clear
    emit overlayColorChanged();
    update();
}

void Spotlight::setShape(HighlightShape::Value s)
{
    if (m_shape == s)
        return;
    m_shape = s;
    emit shapeChanged();
    update();
}

void Spotlight::setBorderRadius(double r)
{
    if (qFuzzyCompare(m_radius, r))
        return;
    m_radius = r;
    emit borderRadiusChanged();
    update();
}

void Spotlight::paint(QPainter *painter)
{
    ++m_paints;
    if (m_color.alpha() == 0)
        return; // a transparent backdrop leaves the page fully visible
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(QRectF(0, 0, width(), height()), m_color);
    painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(TooltipLayout::highlightPath(mapRectFromScene(highlightRect()), m_shape, m_radius), Qt::black);
}
