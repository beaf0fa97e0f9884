// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

// Under the software renderer, a node that paints straight into the window's picture with the
// renderer's painter, only where the frame is repainted, within its bounds: no picture of its
// own to fill, upload and blend again at every step.
class SoftwarePaintNode : public QSGRenderNode {
public:
    explicit SoftwarePaintNode(QQuickWindow *window) : m_window(window) {}

    void render(const RenderState *state) override
    {
        auto *p = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!p || !hasPaint())
            return;
        // The painter is the renderer's: what is set here ends with this node.
        p->save();
        // The region given is in window coordinates: set before the node's transform.
        if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty())
            p->setClipRegion(*clip, Qt::ReplaceClip);
        p->setTransform(matrix()->toTransform());
        p->setOpacity(inheritedOpacity());
        paint(*p);
        p->restore();
    }
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }

protected:
    virtual bool hasPaint() const { return true; }
    // In the node's coordinates, clipped to the repainted region.
    virtual void paint(QPainter &painter) = 0;

    QRectF m_bounds;

private:
    QQuickWindow *m_window;
};
