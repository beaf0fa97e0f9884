// SPDX-License-Identifier: MIT
#include "guarded_shape.h"

#include "software_paint_node.h"

#include <QPainterPathStroker>
#include <QQuickWindow>
#include <QtQuickShapes/private/qquickshape_p_p.h>

#include <vector>

namespace {

// Draws a shape's paths with QPainter under the software renderer and leaves other renderers to
// QQuickShape. updatePaintNode turns each path into a painter path, a pen and a brush, and the
// node's set stores the list and works out its bounds. paint later draws the list in order, so
// later paths lie over earlier ones. The node holds copies and does not go back to the path
// objects.
struct ShapePathDraw {
    QPainterPath path;
    QPen pen; // Qt::NoPen: no stroke
    QBrush brush; // Qt::NoBrush: no fill
};

// The shape's paths painted where the frame is repainted, inside the region the renderer gives.
class GuardedShapeNode : public SoftwarePaintNode {
public:
    using SoftwarePaintNode::SoftwarePaintNode;

    void set(std::vector<ShapePathDraw> draws)
    {
        m_draws = std::move(draws);
        QRectF bounds;
        for (const ShapePathDraw &d : m_draws) {
            // The rectangle of the control points can be larger than the curve but never smaller,
            // so no filled part is left out.
            QRectF r = d.brush.style() == Qt::NoBrush ? QRectF() : d.path.controlPointRect();
            if (d.pen.style() != Qt::NoPen) {
                // A stroke reaches past its path: a flat-capped line from (0,0) to (10,0) with
                // width 4 covers y from -2 to 2, and the margin below makes that -3 to 3.
                QPainterPathStroker stroker(d.pen);
                r |= stroker.createStroke(d.path).controlPointRect();
            }
            // Uniting with a null rectangle changes nothing, so a path that draws nothing does not
            // pull the bounds to the origin.
            bounds |= r;
        }
        // The edge pixels anti-aliasing touches.
        m_bounds = bounds.isNull() ? QRectF() : bounds.adjusted(-1, -1, 1, 1);
        markDirty(QSGNode::DirtyMaterial);
    }

protected:
    bool hasPaint() const override { return !m_draws.empty(); }
    void paint(QPainter &p) override
    {
        for (const ShapePathDraw &d : m_draws) {
            p.setPen(d.pen);
            p.setBrush(d.brush);
            p.drawPath(d.path);
        }
    }

private:
    std::vector<ShapePathDraw> m_draws;
};

QBrush shapeFill(const QQuickShapePath *path)
{
    QQuickShapeGradient *g = path->fillGradient();
    // A gradient wins over fillColor. A fully transparent colour becomes NoBrush, which set leaves
    // out of the bounds.
    if (!g)
        return path->fillColor().alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(path->fillColor());
    QGradient gradient;
    // The gradient subclasses add no data of their own, so assigning one to a plain QGradient
    // loses nothing.
    if (const auto *linear = qobject_cast<QQuickShapeLinearGradient *>(g))
        gradient = QLinearGradient(linear->x1(), linear->y1(), linear->x2(), linear->y2());
    else if (const auto *radial = qobject_cast<QQuickShapeRadialGradient *>(g))
        gradient = QRadialGradient(radial->centerX(), radial->centerY(), radial->centerRadius(), radial->focalX(),
                                   radial->focalY(), radial->focalRadius());
    else if (const auto *conical = qobject_cast<QQuickShapeConicalGradient *>(g))
        gradient = QConicalGradient(conical->centerX(), conical->centerY(), conical->angle());
    gradient.setStops(g->gradientStops());
    gradient.setSpread(QGradient::Spread(g->spread()));
    return QBrush(gradient);
}

QPen shapeStroke(const QQuickShapePath *path)
{
    // A negative width, or a transparent colour, strokes nothing; a width of 0 is one pixel.
    if (path->strokeWidth() < 0 || path->strokeColor().alpha() == 0)
        return QPen(Qt::NoPen);
    QPen pen(path->strokeColor(), path->strokeWidth());
    pen.setJoinStyle(Qt::PenJoinStyle(path->joinStyle()));
    pen.setMiterLimit(path->miterLimit());
    pen.setCapStyle(Qt::PenCapStyle(path->capStyle()));
    if (path->strokeStyle() == QQuickShapePath::DashLine) {
        // setDashPattern also switches the pen to a custom dash style; without it the pen stays
        // solid.
        pen.setDashPattern(path->dashPattern());
        pen.setDashOffset(path->dashOffset());
    }
    return pen;
}

} // namespace

QSGNode *GuardedShape::updatePaintNode(QSGNode *old, UpdatePaintNodeData *data)
{
    QQuickWindow *w = window();
    if (!w || w->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return QQuickShape::updatePaintNode(old, data);
    // The cast holds only while this branch returns nothing but GuardedShapeNode: old is then null
    // or a node made here.
    auto *node = static_cast<GuardedShapeNode *>(old);
    if (!node)
        node = new GuardedShapeNode(w);
    std::vector<ShapePathDraw> draws;
    // Qt calls updatePaintNode while the GUI thread is blocked, so the path objects can be read
    // here.
    for (const QQuickShapePath *path : std::as_const(QQuickShapePrivate::get(this)->sp)) {
        QPainterPath painterPath = path->path();
        painterPath.setFillRule(Qt::FillRule(path->fillRule()));
        draws.push_back({std::move(painterPath), shapeStroke(path), shapeFill(path)});
    }
    node->set(std::move(draws));
    return node;
}
