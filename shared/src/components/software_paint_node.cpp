// SPDX-License-Identifier: MIT
#include "software_paint_node.h"

#include <algorithm>

namespace {

// Fewer rows than the raster engine's threshold for handing a blend to its threads.
constexpr int blendBand = 64;

// The pixels a painter without anti-aliasing fills for `r`: its edges rounded.
QRect filledPixels(const QRectF &r)
{
    const int left = qRound(r.left()), top = qRound(r.top());
    return QRect(left, top, qRound(r.right()) - left, qRound(r.bottom()) - top);
}

// The repainted region in window coordinates, or else the whole window.
QRegion repainted(const QSGRenderNode::RenderState *state, const QRect &within)
{
    if (const QRegion *clip = state->clipRegion())
        return *clip & within;
    return QRegion(within);
}

// The software renderer gives every node the region it repaints there, already cut to the
// node's clip. A node wholly outside its clip (a row scrolled out of a list) gets an empty
// one after any change, and is still asked to render: nothing of it may be painted.
bool nothingRepainted(const QSGRenderNode::RenderState *state)
{
    const QRegion *clip = state->clipRegion();
    return clip && clip->isEmpty();
}

} // namespace

bool softwareSceneGraphRequested()
{
    const QString asked = qEnvironmentVariable("QT_QUICK_BACKEND");
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software") || asked == QLatin1String("software")
        || asked == QLatin1String("softwarecontext");
}

QPainter *SoftwarePaintNode::painter() const
{
    return static_cast<QPainter *>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
}

void SoftwarePaintNode::render(const RenderState *state)
{
    QPainter *p = painter();
    if (!p || !hasPaint() || nothingRepainted(state))
        return;
    // The painter is the renderer's: what is set here ends with this node.
    p->save();
    // The region given is in window coordinates: set before the node's transform.
    if (const QRegion *clip = state->clipRegion())
        p->setClipRegion(*clip, Qt::ReplaceClip);
    p->setTransform(matrix()->toTransform());
    p->setOpacity(inheritedOpacity());
    paint(*p);
    p->restore();
}

void SoftwareFillNode::set(const QRectF &rect, const QColor &color)
{
    if (rect == m_bounds && color == m_color)
        return;
    m_bounds = rect;
    m_color = color;
    markDirty(QSGNode::DirtyMaterial);
}

QSGRenderNode::RenderingFlags SoftwareFillNode::flags() const
{
    return m_color.alpha() == 255 ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
}

void SoftwareFillNode::paint(QPainter &p)
{
    p.fillRect(m_bounds, m_color);
}

void SoftwareFillNode::render(const RenderState *state)
{
    QPainter *p = painter();
    if (!p || m_color.alpha() == 0 || m_bounds.isEmpty())
        return;
    const QTransform t = matrix()->toTransform();
    if (t.type() > QTransform::TxTranslate) {
        SoftwarePaintNode::render(state);
        return;
    }
    const QRect area = filledPixels(t.mapRect(m_bounds));
    p->save();
    p->setClipping(false);
    p->resetTransform();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setOpacity(inheritedOpacity());
    const bool opaque = m_color.alpha() == 255 && inheritedOpacity() >= 1.0;
    if (opaque)
        p->setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &r : repainted(state, area)) {
        if (opaque) {
            p->fillRect(r, m_color);
            continue;
        }
        for (int y = r.top(); y <= r.bottom(); y += blendBand)
            p->fillRect(QRect(r.left(), y, r.width(), std::min(blendBand, r.bottom() + 1 - y)), m_color);
    }
    p->restore();
}

void SoftwarePictureNode::set(const QImage &picture, const QPoint &topLeft, const QRect &shown)
{
    const qreal dpr = picture.devicePixelRatio();
    const QRect drawn = QRect(topLeft, picture.size()) & shown;
    const QRectF bounds(drawn.x() / dpr, drawn.y() / dpr, drawn.width() / dpr, drawn.height() / dpr);
    if (picture.cacheKey() == m_picture.cacheKey() && topLeft == m_topLeft && bounds == m_bounds)
        return;
    m_picture = picture;
    m_topLeft = topLeft;
    m_bounds = bounds;
    markDirty(QSGNode::DirtyMaterial);
}

void SoftwarePictureNode::paint(QPainter &p)
{
    p.setClipRect(m_bounds, Qt::IntersectClip);
    p.drawImage(QPointF(m_topLeft) / m_picture.devicePixelRatio(), m_picture);
}

void SoftwarePictureNode::render(const RenderState *state)
{
    QPainter *p = painter();
    if (!p || m_picture.isNull() || m_bounds.isEmpty())
        return;
    const QTransform t = matrix()->toTransform();
    if (t.type() > QTransform::TxTranslate) {
        SoftwarePaintNode::render(state);
        return;
    }
    // Moved by whole device pixels, so that the picture's pixels meet the window's.
    const qreal dpr = m_picture.devicePixelRatio();
    const QPointF offset = QPointF(qRound(t.dx() * dpr), qRound(t.dy() * dpr)) / dpr;
    const QPointF topLeft = QPointF(m_topLeft) / dpr + offset;
    p->save();
    p->resetTransform();
    p->setOpacity(inheritedOpacity());
    for (const QRect &r : repainted(state, m_bounds.translated(offset).toAlignedRect())) {
        // One plain rectangle of clip at a time keeps the engine's direct blend.
        p->setClipRect(r, Qt::ReplaceClip);
        p->drawImage(topLeft, m_picture);
    }
    p->restore();
}
