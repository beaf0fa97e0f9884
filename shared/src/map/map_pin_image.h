// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class MapPinTextures;

// A map pin drawn as one picture: the mission pin (white head, icon, outlined tail and a
// glow that swells with `progress`) or the still pin (white head with a soft shadow, icon,
// white tail). Each look is drawn once per colour, icon and pulse step and shared by every
// pin of the window, so a pin costs the scene graph one textured rectangle instead of a
// dozen items, and a pulse step only swaps pictures.
class MapPinImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(bool animated READ isAnimated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
public:
    // A half pulse (0 to 1) is drawn in this many steps.
    static constexpr int pulseSteps = 24;
    // Room around the pin's box for its glow or shadow, in the picture.
    static constexpr int margin = 16;

    explicit MapPinImage(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QString icon() const { return m_icon; }
    void setIcon(const QString &icon);
    bool isAnimated() const { return m_animated; }
    void setAnimated(bool animated);
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);

    // The pulse step that `progress` (0 to 1) is drawn at.
    static int stepOf(qreal progress);
    // The pin's box: the mission pin's head and tail, or the still pin's.
    static QSizeF pinSize(bool animated);
    // The picture of one look at a device pixel ratio: the pin's box plus `margin` on every
    // side. `icon` is SVG path data in a 24 by 24 box, filled even-odd.
    static QImage render(const QColor &color, const QString &icon, bool animated, int step, qreal dpr);
    // The same picture, painted once per process and look.
    static QImage picture(const QColor &color, const QString &icon, bool animated, int step, qreal dpr);

signals:
    void colorChanged();
    void iconChanged();
    void animatedChanged();
    void progressChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QColor m_color = Qt::red;
    QString m_icon;
    bool m_animated = false;
    qreal m_progress = 0;
    int m_step = 0;
    QPointer<MapPinTextures> m_textures;
};
