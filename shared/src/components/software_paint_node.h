// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

// Qt's raster engine hands a blend over a region clip, or any blend of 96 rows or more, to the
// global thread pool in bands and waits for them. Where the software renderer runs (no GPU:
// virtual machines, remote desktops) waking those threads costs more than the fill itself, so the
// nodes below paint large areas one rectangle of the repainted region at a time: an opaque fill
// is a plain fill, a translucent one goes in bands of fewer rows, a picture is blended directly.

// Whether Qt Quick draws with its software renderer, as asked before any window exists: by the
// application (`QQuickWindow::setGraphicsApi`, which leaves `graphicsApi()` at OpenGL but names
// the backend) or by `QT_QUICK_BACKEND`, which neither reports.
bool softwareSceneGraphRequested();

// Under the software renderer, a node that paints straight into the window's picture with the
// renderer's painter, only where the frame is repainted, within its bounds: no picture of its
// own to fill, upload and blend again at every step.
class SoftwarePaintNode : public QSGRenderNode {
public:
    explicit SoftwarePaintNode(QQuickWindow *window) : m_window(window) {}

    void render(const RenderState *state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }

protected:
    virtual bool hasPaint() const { return true; }
    // In the node's coordinates, clipped to the repainted region.
    virtual void paint(QPainter &painter) = 0;
    QPainter *painter() const;

    QRectF m_bounds;

private:
    QQuickWindow *m_window;
};

// Under the software renderer, a rectangle of one colour.
class SoftwareFillNode : public SoftwarePaintNode {
public:
    using SoftwarePaintNode::SoftwarePaintNode;

    // Marks the node dirty when anything drawn changed.
    void set(const QRectF &rect, const QColor &color);
    void render(const RenderState *state) override;
    RenderingFlags flags() const override;

protected:
    void paint(QPainter &painter) override;

private:
    QColor m_color;
};

// Under the software renderer, a premultiplied picture at a whole-pixel place.
class SoftwarePictureNode : public SoftwarePaintNode {
public:
    using SoftwarePaintNode::SoftwarePaintNode;

    // `topLeft` and `shown` (the part that may be drawn) in the node's coordinates times the
    // picture's device pixel ratio; marks the node dirty when anything drawn changed.
    void set(const QImage &picture, const QPoint &topLeft, const QRect &shown);
    const QImage &picture() const { return m_picture; }
    void render(const RenderState *state) override;

protected:
    bool hasPaint() const override { return !m_picture.isNull(); }
    void paint(QPainter &painter) override;

private:
    QImage m_picture;
    QPoint m_topLeft;
};
