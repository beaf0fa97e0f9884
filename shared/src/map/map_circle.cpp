// SPDX-License-Identifier: MIT
#include "map_circle.h"

#include "circle_picture.h"
#include "software_paint_node.h"
#include "tile_map.h"

#include <QLineF>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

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

namespace {

// Beyond the view, how far the software renderer's picture of a circle larger than the view
// reaches, so that a pan reuses it for a while.
constexpr int pictureMargin = 128;

// The software renderer's partial circle: its picture, kept while the circle's size and colours
// stay, over the part of the circle about the view. Pans only move it.
class CirclePictureNode : public SoftwarePictureNode {
public:
    using SoftwarePictureNode::SoftwarePictureNode;

    // In device pixels: `centre` on whole pixels, `view` the map's rectangle.
    void show(const QPoint &centre, double radius, double borderWidth, const QColor &color, const QColor &borderColor,
              const QRect &view, qreal dpr)
    {
        const int reach = int(std::ceil(std::max(radius, radius + borderWidth / 2) + 1));
        const QRect circle(-reach, -reach, 2 * reach, 2 * reach);
        const QRect needed = circle & view.translated(-centre);
        const bool resized = radius != m_radius || borderWidth != m_borderWidth;
        if (resized || color != m_color || borderColor != m_borderColor || dpr != m_dpr || !m_area.contains(needed)) {
            m_dpr = dpr;
            m_radius = radius;
            m_borderWidth = borderWidth;
            m_color = color;
            m_borderColor = borderColor;
            // A zoom paints it again at every step: no margin then.
            const int margin = resized ? 0 : pictureMargin;
            m_area = circle & view.adjusted(-margin, -margin, margin, margin).translated(-centre);
            // Painted into the pixels kept from the step before: a new view-sized picture at every
            // step of a zoom cost its allocation and the first touch of its pages each time.
            QImage outgrown; // what the picture shown still lies in, until it is replaced
            if (m_pixels.width() < m_area.width() || m_pixels.height() < m_area.height())
                outgrown = std::exchange(
                    m_pixels, QImage(m_area.size().expandedTo(m_pixels.size()), QImage::Format_ARGB32_Premultiplied));
            QImage picture(m_pixels.bits(), m_area.width(), m_area.height(), m_pixels.bytesPerLine(),
                           QImage::Format_ARGB32_Premultiplied);
            paintCirclePicture(picture, m_area, radius, borderWidth, color, borderColor);
            picture.setDevicePixelRatio(dpr);
            set(picture, m_area.topLeft() + centre, view);
        } else {
            set(picture(), m_area.topLeft() + centre, view);
        }
    }

private:
    // What the picture shown lies in; the picture is a view of its top left.
    QImage m_pixels;
    qreal m_dpr = 0;
    double m_radius = -1;
    double m_borderWidth = 0;
    QColor m_color;
    QColor m_borderColor;
    QRect m_area;
};

// The software renderer's circle: a rectangle of the fill while the view lies wholly inside the
// circle, else the circle's picture. A transform node (the identity) so that the software
// renderer keeps placing and clipping the child it swaps in.
class SoftwareCircleNode : public QSGTransformNode {
public:
    explicit SoftwareCircleNode(QQuickWindow *window)
        : fill(new SoftwareFillNode(window)), circle(new CirclePictureNode(window))
    {
    }
    ~SoftwareCircleNode() override
    {
        // The child not shown is ours; the shown one goes with the tree.
        if (!fill->parent())
            delete fill;
        if (!circle->parent())
            delete circle;
    }
    void show(QSGNode *node)
    {
        if (node && firstChild() == node)
            return;
        while (firstChild())
            removeChildNode(firstChild());
        if (node)
            appendChildNode(node);
    }

    SoftwareFillNode *fill;
    CirclePictureNode *circle;
};

} // namespace

// The software renderer draws no custom geometry: there the circle is a picture of its own,
// painted again only when its size or colours change, and blended where the frame is repainted.
QSGNode *MapCircle::updateSoftwareNode(QSGNode *old)
{
    auto *node = static_cast<SoftwareCircleNode *>(old);
    if (!node)
        node = new SoftwareCircleNode(window());
    const double r = m_pixelRadius;
    const double reach = r + m_borderWidth / 2 + 1;
    const QRectF view(0, 0, width(), height());
    if (r <= 0 || !std::isfinite(m_centerPx.x())
        || !QRectF(m_centerPx.x() - reach, m_centerPx.y() - reach, 2 * reach, 2 * reach).intersects(view)) {
        node->show(nullptr);
        return node;
    }

    // The view wholly inside the fill: a plain rectangle, whatever the radius.
    const double inner = r - m_borderWidth / 2 - 1;
    const auto inside = [&](const QPointF &corner) { return QLineF(m_centerPx, corner).length() <= inner; };
    if (inside(view.topLeft()) && inside(view.topRight()) && inside(view.bottomLeft()) && inside(view.bottomRight())) {
        if (m_color.alpha() == 0) {
            node->show(nullptr);
            return node;
        }
        node->fill->set(view, m_color);
        node->show(node->fill);
        return node;
    }

    // Drawn in device pixels and centred on a whole one, so that its edge looks the same wherever
    // a pan leaves it: the circle may sit up to half a device pixel off.
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QPoint centre(qRound(m_centerPx.x() * dpr), qRound(m_centerPx.y() * dpr));
    const QRect deviceView = QRectF(view.topLeft() * dpr, view.size() * dpr).toAlignedRect();
    node->circle->show(centre, r * dpr, m_borderWidth * dpr, m_color, m_borderColor, deviceView, dpr);
    node->show(node->circle);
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
