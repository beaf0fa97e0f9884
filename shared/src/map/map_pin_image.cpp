// SPDX-License-Identifier: MIT
#include "map_pin_image.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Paints map pins with QPainter and shows each as one textured rectangle in the scene graph. When
// a change alters the picture, the item asks for an update, and updatePaintNode turns its state
// into a PinLook key for the window's MapPinTextures. A look missing there is taken from the
// process-wide image cache in picture(), and one missing there too is painted by render(). The
// texture holder has to be attached by itemChange before a node can be made. Textures go with the
// window's scene graph, while the images stay for later windows.
struct PinLook {
    QRgb color;
    QString icon;
    bool animated;
    // 0 for a still pin, so that its one picture isn't kept once per pulse step.
    int step;
    // The ratio times 100, rounded: 1.25 becomes 125, a whole number that compares and hashes
    // exactly.
    int dprPercent;
    friend bool operator==(const PinLook &, const PinLook &) = default;
};

size_t qHash(const PinLook &look, size_t seed = 0) noexcept
{
    return qHashMulti(seed, look.color, look.icon, look.animated, look.step, look.dprPercent);
}

void drawIcon(QPainter &p, const QString &icon, const QColor &color, const QRectF &box)
{
    if (icon.isEmpty())
        return;
    // The colour's name leaves out its alpha, which goes in as fill-opacity instead. The icon is
    // put in last, since a "%1" in its text would be replaced by a later arg(), and escaped, so
    // that a quote can't end the attribute.
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
                                       "viewBox=\"0 0 24 24\"><path fill=\"%1\" fill-opacity=\"%2\" "
                                       "fill-rule=\"evenodd\" d=\"%3\"/></svg>")
                            .arg(color.name(QColor::HexRgb))
                            .arg(color.alphaF())
                            .arg(icon.toHtmlEscaped());
    QSvgRenderer renderer(svg.toUtf8());
    // Path text that makes no valid SVG leaves the pin without an icon; the rest is still drawn.
    if (renderer.isValid())
        renderer.render(&p, box);
}

QPainterPath triangle(QPointF a, QPointF b, QPointF c)
{
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

QColor withAlpha(const QColor &c, qreal alpha)
{
    QColor out = c;
    out.setAlphaF(float(alpha));
    return out;
}

// The mission pin: the head grows to 1.08 and its glow from 8 to 20 px wide over a half pulse.
void drawMissionPin(QPainter &p, const QColor &color, const QString &icon, qreal progress)
{
    const qreal wave = progress * 6;
    const qreal scale = 1.0 + 0.08 * progress;
    const QRectF head(0, 0, 42, 42);
    p.save();
    // Scales about the head's centre, not its corner: at 1.08 the head spans -1.68 to 43.68.
    p.translate(head.center());
    p.scale(scale, scale);
    p.translate(-head.center());
    // Rounded layers from the head outwards, all faint, so that the middle is strongest.
    const QRectF glow(-0.5 * wave, 4 - 0.5 * wave, 42 + wave, 42 + wave);
    // How far the outermost layer reaches past the glow's box: 4 at rest, (8 + 2 * 6) / 2 = 10 at
    // the peak.
    const qreal reach = (8 + 2 * wave) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(color, 0.3 / 5));
    // At the peak the last layer's left edge is at -3 - 10 = -13, which the scaling moves to
    // -15.72, just inside the margin of 16. A wider glow or a larger scale would be cut off at the
    // picture's edge.
    for (int i = 0; i < 5; ++i) {
        const qreal grow = reach * (i + 1) / 5;
        p.drawRoundedRect(glow.adjusted(-grow, -grow, grow, grow), 14 + grow, 14 + grow);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(head, 14, 14);
    p.setPen(QPen(withAlpha(color, 0.4), 2));
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen's width, so that the 2 px outline stays within the white head; the
    // radius shrinks by the same 1.
    p.drawRoundedRect(head.adjusted(1, 1, -1, -1), 13, 13);
    drawIcon(p, icon, color, QRectF(10, 10, 22, 22));
    // The tail is drawn without the scaling, so its point stays on the same spot while the head
    // swells.
    p.restore();
    // The tail: an outline triangle reaching 1.5 below its box, a white one inside.
    p.setPen(Qt::NoPen);
    p.fillPath(triangle({13, 42}, {21, 42 + 10 + 1.5}, {29, 42}), withAlpha(color, 0.4));
    p.fillPath(triangle({14.5, 42}, {21, 42 + 10 - 1}, {27.5, 42}), Qt::white);
}

// The still pin: a white head with a soft shadow 6 px below it, the icon, a white tail.
void drawStillPin(QPainter &p, const QColor &color, const QString &icon)
{
    const QRectF head(0, 0, 32, 32);
    p.setPen(Qt::NoPen);
    // Integer division: 51 / 4 gives each of the four layers an alpha of 12, and they add up
    // towards the middle.
    p.setBrush(QColor(0, 0, 0, 0x33 / 4));
    for (int i = 1; i <= 4; ++i) {
        const qreal grow = 1.25 * i;
        p.drawRoundedRect(head.translated(0, 6).adjusted(-grow, -grow, grow, grow), 12 + grow, 12 + grow);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(head, 12, 12);
    drawIcon(p, icon, color, QRectF(8, 8, 16, 16));
    p.fillPath(triangle({10, 32}, {16, 40}, {22, 32}), Qt::white);
}

} // namespace

// The textures of one window: one per look, made on first use and dropped with the window's
// scene graph.
class MapPinTextures : public QObject {
public:
    explicit MapPinTextures(QQuickWindow *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("mapPinTextures"));
        // Direct, so that the textures are deleted on the thread that emits the signal, while the
        // scene graph is going down; a queued call would run too late.
        connect(window, &QQuickWindow::sceneGraphInvalidated, this, &MapPinTextures::clear, Qt::DirectConnection);
    }
    ~MapPinTextures() override { clear(); }

    // On the render thread, while the items are copied.
    QSGTexture *texture(const PinLook &look)
    {
        if (QSGTexture *t = m_textures.value(look))
            return t;
        QImage image = MapPinImage::picture(QColor::fromRgba(look.color), look.icon, look.animated, look.step,
                                            look.dprPercent / 100.0);
        QSGTexture *t = m_window->createTextureFromImage(image);
        // A failed texture isn't stored, so the next paint of this look tries again.
        if (t)
            m_textures.insert(look, t);
        return t;
    }

    // The window's one holder, found among its direct children by object name or made as a new
    // child that the window deletes. An item taken out of its window passes null and gets null.
    static MapPinTextures *of(QQuickWindow *window)
    {
        if (!window)
            return nullptr;
        QObject *found = window->findChild<QObject *>(QStringLiteral("mapPinTextures"), Qt::FindDirectChildrenOnly);
        // The class has no Q_OBJECT macro, so qobject_cast can't be used here.
        if (auto *t = dynamic_cast<MapPinTextures *>(found))
            return t;
        return new MapPinTextures(window);
    }

private:
    void clear()
    {
        qDeleteAll(m_textures);
        m_textures.clear();
    }

    QQuickWindow *m_window;
    QHash<PinLook, QSGTexture *> m_textures;
};

MapPinImage::MapPinImage(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
    const QSizeF size = pinSize(false);
    setImplicitSize(size.width(), size.height());
}

void MapPinImage::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void MapPinImage::setIcon(const QString &icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    emit iconChanged();
    update();
}

void MapPinImage::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    // The implicit size is the bare pin's box; glow or shadow is drawn beyond the item's edges.
    const QSizeF size = pinSize(animated);
    setImplicitSize(size.width(), size.height());
    emit animatedChanged();
    update();
}

void MapPinImage::setProgress(qreal progress)
{
    if (qFuzzyCompare(progress, m_progress))
        return;
    m_progress = progress;
    emit progressChanged();
    // Only a new step is a new picture; the steps between cost nothing.
    const int step = stepOf(progress);
    // The step is kept for a still pin too, so that switching `animated` on starts at the right
    // picture.
    if (step != m_step) {
        m_step = step;
        if (m_animated)
            update();
    }
}

int MapPinImage::stepOf(qreal progress)
{
    // Gives 0 to 24, out-of-range progress included: 0.49 * 24 = 11.76 becomes step 12.
    return int(std::lround(std::clamp(progress, 0.0, 1.0) * pulseSteps));
}

QSizeF MapPinImage::pinSize(bool animated)
{
    return animated ? QSizeF(42, 52) : QSizeF(32, 40);
}

QImage MapPinImage::render(const QColor &color, const QString &icon, bool animated, int step, qreal dpr)
{
    const QSizeF box = pinSize(animated) + QSizeF(2 * margin, 2 * margin);
    // In device pixels: a mission pin is 42 + 32 by 52 + 32, so 74 by 84, and 111 by 126 at a
    // ratio of 1.5.
    QImage image((box * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the drawing code can work in logical pixels at any
    // ratio.
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(margin, margin);
    if (animated)
        drawMissionPin(p, color, icon, qreal(step) / pulseSteps);
    else
        drawStillPin(p, color, icon);
    return image;
}

QImage MapPinImage::picture(const QColor &color, const QString &icon, bool animated, int step, qreal dpr)
{
    // The pictures outlive windows: a new window draws its pins without painting them again.
    static QMutex mutex;
    static QHash<PinLook, QImage> images;
    const PinLook look{color.rgba(), icon, animated, animated ? step : 0, int(std::lround(dpr * 100))};
    // Held while painting as well, so that two threads asking for the same new look paint it once.
    QMutexLocker lock(&mutex);
    auto it = images.constFind(look);
    if (it != images.constEnd())
        return *it;
    // Painted at the rounded ratio of the key, so that a key stands for one size whichever caller
    // came first.
    const QImage image = render(color, icon, animated, look.step, look.dprPercent / 100.0);
    images.insert(look, image);
    return image;
}

void MapPinImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Made on the GUI thread, where the window lives; used on the render thread.
    if (change == ItemSceneChange)
        m_textures = MapPinTextures::of(value.window);
}

QSGNode *MapPinImage::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    // With no node to return, the old one has to be deleted here.
    if (!m_textures || !window()) {
        delete node;
        return nullptr;
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    QSGTexture *texture = m_textures->texture(
        {m_color.rgba(), m_icon, m_animated, m_animated ? m_step : 0, int(std::lround(dpr * 100))});
    if (!texture) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // Other pins use the same texture, so a node that goes away must not delete it.
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(texture);
    // The picture in the pin's box at the bottom centre of the item, with its margin around.
    const QSizeF pin = pinSize(m_animated);
    // For a still pin in an item 100 by 60: x = (100 - 32) / 2 - 16 = 18 and y = 60 - 40 - 16 = 4.
    const QPointF origin((width() - pin.width()) / 2 - margin, height() - pin.height() - margin);
    node->setRect(QRectF(origin, pin + QSizeF(2 * margin, 2 * margin)));
    return node;
}
