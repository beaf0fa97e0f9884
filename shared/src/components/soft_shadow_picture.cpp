// SPDX-License-Identifier: MIT
#include "soft_shadow_picture.h"

#include "software_paint_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>

namespace {

// The shadow's picture, made again only when what it shows changes.
class ShadowPictureNode : public SoftwarePictureNode {
public:
    using SoftwarePictureNode::SoftwarePictureNode;

    // Compares every input exactly and repaints only on a difference. Each new image has its own
    // cache key, so without this check set() would mark the node dirty on each call.
    void show(const QSizeF &size, qreal glow, qreal corner, qreal spread, const QColor &color, qreal dpr)
    {
        if (size != m_size || glow != m_glow || corner != m_corner || spread != m_spread || color != m_color
            || dpr != m_dpr) {
            m_size = size;
            m_glow = glow;
            m_corner = corner;
            m_spread = spread;
            m_color = color;
            m_dpr = dpr;
            const QImage image = SoftShadowPicture::picture(size, glow, corner, spread, color, dpr);
            // The picture carries a margin of glow on each side, so it starts that far up and left
            // of the item, in device pixels: glow 5 at ratio 2 gives (-10, -10).
            const QPoint at(-qRound(glow * dpr), -qRound(glow * dpr));
            set(image, at, QRect(at, image.size()));
        }
    }

private:
    QSizeF m_size;
    // Starting values that ordinary input does not have, as is the ratio of 0 below, so the first
    // show() paints.
    qreal m_glow = -1;
    qreal m_corner = -1;
    qreal m_spread = -1;
    QColor m_color;
    qreal m_dpr = 0;
};

} // namespace

SoftShadowPicture::SoftShadowPicture(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents, true);
    // The setters only emit; this connection is what schedules the repaint.
    connect(this, &SoftShadowPicture::shapeChanged, this, &QQuickItem::update);
}

template<typename T> void SoftShadowPicture::setShape(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit shapeChanged();
}

void SoftShadowPicture::setGlowRadius(qreal r)
{
    setShape(m_glowRadius, r);
}

void SoftShadowPicture::setCornerRadius(qreal r)
{
    setShape(m_cornerRadius, r);
}

void SoftShadowPicture::setSpread(qreal s)
{
    setShape(m_spread, s);
}

void SoftShadowPicture::setColor(const QColor &c)
{
    setShape(m_color, c);
}

bool SoftShadowPicture::softwareRenderer()
{
    return softwareSceneGraphRequested();
}

void SoftShadowPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The picture depends on the size alone; a move is carried by the node's transform.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// Runs evenly from near glow * spread up to glow at the last index. With glow 5 and spread 0 the
// four layers reach 1.25, 2.5, 3.75 and 5.
qreal SoftShadowPicture::layerGrow(int index, qreal glow, qreal spread)
{
    return glow * (spread + (1 - spread) * (index + 1) / layers);
}

// The outermost layer gets cornerRadius itself and the inner ones less, by as much as they reach
// less. With glow 8 and corner 4, index 0 gives 4 - 8 + 2 = -2, which is raised to 0.
qreal SoftShadowPicture::layerRadius(int index, qreal glow, qreal cornerRadius, qreal spread)
{
    return std::max<qreal>(0, cornerRadius - glow + layerGrow(index, glow, spread));
}

QImage SoftShadowPicture::picture(const QSizeF &size, qreal glow, qreal cornerRadius, qreal spread, const QColor &color,
                                  qreal dpr)
{
    const qreal reach = std::max<qreal>(0, glow);
    const QSize pixels = QSizeF((size.width() + 2 * reach) * dpr, (size.height() + 2 * reach) * dpr).toSize();
    // At least one pixel each way, since a painter cannot begin on a null image.
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Set before the painter begins, so that the boxes below are given in item units and scaled to
    // pixels.
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor layer = color;
    // The layers overlap under the box, where their opacity adds up: 0.2 becomes 0.05 each, and
    // four of them blend to about 0.185.
    layer.setAlphaF(color.alphaF() / layers);
    p.setBrush(layer);
    for (int i = 0; i < layers; ++i) {
        const qreal grow = layerGrow(i, glow, spread);
        const QRectF box(reach - grow, reach - grow, size.width() + 2 * grow, size.height() + 2 * grow);
        // Rounded no more than half the box, as a rectangle's corners are.
        const qreal radius = std::min({layerRadius(i, glow, cornerRadius, spread), box.width() / 2, box.height() / 2});
        p.drawRoundedRect(box, radius, radius);
    }
    return image;
}

QSGNode *SoftShadowPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    QQuickWindow *w = window();
    // Asks the window which renderer really runs, unlike softwareRenderer(), which answers from
    // what was requested.
    if (!w || w->rendererInterface()->graphicsApi() != QSGRendererInterface::Software || width() <= 0 || height() <= 0
        || m_color.alpha() == 0) {
        // Returning null does not free the old node, so it is deleted here.
        delete old;
        return nullptr;
    }
    // The old node is the one returned last time, so it is a ShadowPictureNode or null.
    auto *node = static_cast<ShadowPictureNode *>(old);
    if (!node)
        node = new ShadowPictureNode(w);
    node->show(size(), m_glowRadius, m_cornerRadius, m_spread, m_color, w->effectiveDevicePixelRatio());
    return node;
}
