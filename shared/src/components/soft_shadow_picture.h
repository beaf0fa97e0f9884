// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A soft glow or shadow around the box the item fills, as one picture: four rounded layers that
// widen to `glowRadius` beyond the box, each a quarter of `color`'s opacity, painted once for its
// size. The software renderer blends the picture one repainted rectangle at a time; four
// translucent layers drawn apart would each be handed to Qt's thread pool (see
// software_paint_node.h). Other renderers draw nothing here: `SoftShadow` shows them its layers.
class SoftShadowPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal glowRadius MEMBER m_glowRadius WRITE setGlowRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal cornerRadius MEMBER m_cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal spread MEMBER m_spread WRITE setSpread NOTIFY shapeChanged)
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY shapeChanged)
    // Whether the scene graph draws with the software renderer, known before any window exists.
    Q_PROPERTY(bool softwareRenderer READ softwareRenderer CONSTANT)
    Q_PROPERTY(int layerCount READ layerCount CONSTANT)

public:
    static constexpr int layers = 4;

    explicit SoftShadowPicture(QQuickItem *parent = nullptr);

    void setGlowRadius(qreal r);
    void setCornerRadius(qreal r);
    void setSpread(qreal s);
    void setColor(const QColor &c);
    static bool softwareRenderer();
    static int layerCount() { return layers; }
    // How far the `index`th layer reaches beyond the box (the inner ones less far, `spread`
    // pushing them out), and its corner radius: one rule for the picture and for the layers
    // `SoftShadow` shows the other renderers.
    Q_INVOKABLE static qreal layerGrow(int index, qreal glow, qreal spread);
    Q_INVOKABLE static qreal layerRadius(int index, qreal glow, qreal cornerRadius, qreal spread);

    // The picture for a box of `size` at `dpr`, the box's corner at (glow, glow) times `dpr`.
    static QImage picture(const QSizeF &size, qreal glow, qreal cornerRadius, qreal spread, const QColor &color,
                          qreal dpr);

signals:
    void shapeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Sets a property that changes the picture.
    template<typename T> void setShape(T &member, const T &value);

    qreal m_glowRadius = 5;
    qreal m_cornerRadius = 5;
    qreal m_spread = 0;
    QColor m_color = QColor(0, 0, 0, 0x33);
};
