// SPDX-License-Identifier: MIT
#include "map_circle.h"

#include "tile_map.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <cmath>
#include <numbers>

namespace {
constexpr int segments = 180;

QSGGeometryNode *makeNode(QSGGeometry::DrawingMode mode)
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(mode);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}
} // namespace

MapCircle::MapCircle(QQuickItem *parent) : MapLayerItem(parent)
{
    setFlag(ItemHasContents, true);
    connect(this, &MapCircle::shapeChanged, this, &MapCircle::relayout);
}

void MapCircle::relayout()
{
    TileMap *m = map();
    if (!m)
        return;
    if (parentItem() == m) {
        setPosition(QPointF(0, 0));
        setSize(m->size());
    }
    const QPointF p = m->coordinateToPoint(m_latitude, m_longitude);
    m_centerPx = mapFromItem(m, p);
    const double r = std::isfinite(p.x()) ? m->metersToPixels(m_radius, m_latitude) : 0.0;
    if (r != m_pixelRadius) {
        m_pixelRadius = r;
        emit shapeChanged();
    }
    update();
}

// The software renderer draws no custom geometry: there the circle is a picture of the part of it
// that lies on the map, painted again when the camera moves.
QSGNode *MapCircle::updateSoftwareNode(QSGNode *old)
{
    const double r = m_pixelRadius;
    const double reach = r + m_borderWidth / 2 + 1;
    const QRectF circle(m_centerPx.x() - reach, m_centerPx.y() - reach, 2 * reach, 2 * reach);
    const QRect area = circle.intersected(QRectF(0, 0, width(), height())).toAlignedRect();
    if (r <= 0 || !std::isfinite(m_centerPx.x()) || area.isEmpty()) {
        delete old;
        return nullptr;
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    QImage image(area.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-area.topLeft());
        p.setBrush(m_color.alpha() > 0 ? QBrush(m_color) : QBrush(Qt::NoBrush));
        p.setPen(m_borderWidth > 0 && m_borderColor.alpha() > 0 ? QPen(m_borderColor, m_borderWidth) : QPen(Qt::NoPen));
        p.drawEllipse(m_centerPx, r, r);
    }
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
    }
    node->setTexture(window()->createTextureFromImage(image));
    node->setRect(area);
    return node;
}

QSGNode *MapCircle::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return updateSoftwareNode(old);
    QSGNode *root = old;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(makeNode(QSGGeometry::DrawTriangles));
        root->appendChildNode(makeNode(QSGGeometry::DrawTriangleStrip));
    }
    auto *fill = static_cast<QSGGeometryNode *>(root->firstChild());
    auto *border = static_cast<QSGGeometryNode *>(root->lastChild());
    const double r = m_pixelRadius;
    const bool visible = r > 0 && std::isfinite(m_centerPx.x());

    // Fill: one triangle per segment (the RHI has no triangle fans).
    QSGGeometry *g = fill->geometry();
    g->allocate(visible && m_color.alpha() > 0 ? 3 * segments : 0);
    if (g->vertexCount() > 0) {
        auto *v = g->vertexDataAsPoint2D();
        for (int i = 0; i < segments; ++i) {
            const double a0 = 2 * std::numbers::pi * i / segments;
            const double a1 = 2 * std::numbers::pi * (i + 1) / segments;
            v[3 * i].set(float(m_centerPx.x()), float(m_centerPx.y()));
            v[3 * i + 1].set(float(m_centerPx.x() + r * std::cos(a0)), float(m_centerPx.y() + r * std::sin(a0)));
            v[3 * i + 2].set(float(m_centerPx.x() + r * std::cos(a1)), float(m_centerPx.y() + r * std::sin(a1)));
        }
    }
    static_cast<QSGFlatColorMaterial *>(fill->material())->setColor(m_color);
    fill->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);

    // Border: a strip between the inner and outer edge of the outline.
    g = border->geometry();
    g->allocate(visible && m_borderWidth > 0 && m_borderColor.alpha() > 0 ? 2 * (segments + 1) : 0);
    if (g->vertexCount() > 0) {
        auto *v = g->vertexDataAsPoint2D();
        const double inner = std::max(0.0, r - m_borderWidth / 2), outer = r + m_borderWidth / 2;
        for (int i = 0; i <= segments; ++i) {
            const double a = 2 * std::numbers::pi * i / segments;
            v[2 * i].set(float(m_centerPx.x() + inner * std::cos(a)), float(m_centerPx.y() + inner * std::sin(a)));
            v[2 * i + 1].set(float(m_centerPx.x() + outer * std::cos(a)), float(m_centerPx.y() + outer * std::sin(a)));
        }
    }
    static_cast<QSGFlatColorMaterial *>(border->material())->setColor(m_borderColor);
    border->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return root;
}
