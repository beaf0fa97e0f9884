// SPDX-License-Identifier: MIT
#include "map_marker_painter.h"

#include "circle_picture.h"
#include "map_pin_image.h"
#include "services/localization/locale_format.h"
#include "software_paint_node.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A picture to paint: its top left in device pixels and the picture.
struct MarkerDraw {
    QPoint topLeft;
    QImage image;
    int look; // -1 for a cluster
    int step;
};

// Under the software renderer, a piece's pictures painted where the frame is repainted.
class MarkerPaintNode : public SoftwarePaintNode {
public:
    explicit MarkerPaintNode(QQuickWindow *window) : SoftwarePaintNode(window) {}
    void set(std::vector<MarkerDraw> draws, const QRectF &bounds, qreal dpr)
    {
        m_draws = std::move(draws);
        m_bounds = bounds;
        m_dpr = dpr;
        markDirty(QSGNode::DirtyMaterial);
    }

protected:
    bool hasPaint() const override { return !m_draws.empty(); }
    void paint(QPainter &p) override
    {
        p.setClipRect(m_bounds, Qt::IntersectClip);
        for (const MarkerDraw &d : m_draws)
            p.drawImage(QRectF(QPointF(d.topLeft) / m_dpr, QSizeF(d.image.size()) / m_dpr), d.image);
    }

private:
    std::vector<MarkerDraw> m_draws;
    qreal m_dpr = 1;
};

// One square piece of the layer's picture and what was last painted into it: an image node with
// its texture, or under the software renderer a node that paints the pictures itself.
struct MarkerPiece {
    QRect rect; // layer coordinates
    size_t signature = 0;
    QSGImageNode *node = nullptr;
    QSGTexture *texture = nullptr;
    MarkerPaintNode *painted = nullptr;
};

// The layer's node: its pieces' nodes as children; the textures are its own. A transform node
// (always the identity) rather than a plain node: the software renderer gives nodes added later
// under a plain node no transform at all, so that pieces made for a new size were painted from
// the window's corner instead of the layer's.
class MarkerLayerNode : public QSGTransformNode {
public:
    ~MarkerLayerNode() override
    {
        for (MarkerPiece &piece : pieces)
            delete piece.texture;
    }
    std::vector<MarkerPiece> pieces;
    QSize layerSize;
    int columns = 0;
    qreal dpr = 0;
};

QPoint markerToDevice(const QPointF &p, qreal dpr)
{
    return QPoint(int(std::lround(p.x() * dpr)), int(std::lround(p.y() * dpr)));
}

// New pieces covering a layer of a new size or on a new screen.
void cutMarkerPieces(MarkerLayerNode *root, QQuickWindow *w, const QSize &layerSize, qreal dpr)
{
    while (QSGNode *child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    for (MarkerPiece &piece : root->pieces)
        delete piece.texture;
    root->pieces.clear();
    root->layerSize = layerSize;
    root->dpr = dpr;
    root->columns = (layerSize.width() + MapMarkerPainter::pieceSize - 1) / MapMarkerPainter::pieceSize;
    const int rows = (layerSize.height() + MapMarkerPainter::pieceSize - 1) / MapMarkerPainter::pieceSize;
    const bool software = w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < root->columns; ++c) {
            constexpr int side = MapMarkerPainter::pieceSize;
            MarkerPiece piece;
            piece.rect = QRect(c * side, r * side, side, side).intersected(QRect(QPoint(0, 0), layerSize));
            if (software) {
                piece.painted = new MarkerPaintNode(w);
                root->appendChildNode(piece.painted);
                root->pieces.push_back(piece);
                continue;
            }
            // Each node joins the tree with a texture, which the software renderer reads at once.
            QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
            none.fill(Qt::transparent);
            piece.texture = w->createTextureFromImage(none, QQuickWindow::TextureHasAlphaChannel);
            piece.node = w->createImageNode();
            piece.node->setOwnsTexture(false);
            piece.node->setFiltering(QSGTexture::Linear);
            piece.node->setTexture(piece.texture);
            piece.node->setRect(QRectF());
            root->appendChildNode(piece.node);
            root->pieces.push_back(piece);
        }
    }
}

// Paints one piece's pictures, unless it shows what it showed last.
void paintMarkerPiece(MarkerPiece &piece, std::vector<MarkerDraw> &draws, QQuickWindow *w, qreal dpr)
{
    size_t signature = draws.size();
    for (const MarkerDraw &d : draws)
        signature = qHashMulti(signature, d.topLeft.x(), d.topLeft.y(), d.look, d.step);
    if (signature == piece.signature)
        return;
    piece.signature = signature;
    if (piece.painted) {
        QRect device;
        for (const MarkerDraw &d : draws)
            device |= QRect(d.topLeft, d.image.size());
        const QRectF bounds = QRectF(QPointF(device.topLeft()) / dpr, QSizeF(device.size()) / dpr) & QRectF(piece.rect);
        piece.painted->set(bounds.isEmpty() ? std::vector<MarkerDraw>() : std::move(draws), bounds, dpr);
        return;
    }
    if (draws.empty()) {
        // Kept, drawing nothing: nodes come and go only with the layer's size.
        piece.node->setRect(QRectF());
        return;
    }
    // Only the part of the piece its pictures cover: less to paint, upload and blend.
    const QRect whole(markerToDevice(piece.rect.topLeft(), dpr),
                      markerToDevice(piece.rect.bottomRight() + QPointF(1, 1), dpr) - QPoint(1, 1));
    QRect device;
    for (const MarkerDraw &d : draws)
        device |= QRect(d.topLeft, d.image.size());
    device &= whole;
    if (device.isEmpty()) {
        piece.node->setRect(QRectF());
        return;
    }
    QImage image(device.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        for (const MarkerDraw &d : draws)
            p.drawImage(QRect(d.topLeft - device.topLeft(), d.image.size()), d.image);
    }
    QSGTexture *texture = w->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel);
    piece.node->setTexture(texture);
    piece.node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
    piece.node->setRect(QRectF(QPointF(device.topLeft()) / dpr, QSizeF(device.size()) / dpr));
    delete piece.texture;
    piece.texture = texture;
}

} // namespace

void MapMarkerPainter::setLooks(const std::vector<MapMarker> &markers, bool animate)
{
    m_looks.clear();
    m_lookOf.clear();
    m_lookOf.reserve(markers.size());
    QHash<Look, int> lookIds;
    for (const MapMarker &m : markers) {
        const Look look{m.color, m.icon.isEmpty() ? MapMarker::locationPinIcon() : m.icon, animate && m.animated};
        auto it = lookIds.constFind(look);
        if (it == lookIds.constEnd()) {
            it = lookIds.insert(look, int(m_looks.size()));
            m_looks.push_back(look);
        }
        m_lookOf.push_back(*it);
    }
    m_pinPictures.clear();
}

bool MapMarkerPainter::pulses(const std::vector<ShownMarker> &markers) const
{
    return std::any_of(markers.cbegin(), markers.cend(),
                       [this](const ShownMarker &m) { return isLook(m.look) && m_looks[size_t(m.look)].animated; });
}

void MapMarkerPainter::setClusterColor(const QColor &color)
{
    m_clusterColor = color;
    m_clusterPictures.clear();
}

void MapMarkerPainter::prepare(const std::vector<ShownCluster> &clusters, qreal dpr)
{
    for (const ShownCluster &c : clusters)
        clusterPicture(c.count, dpr);
}

QImage MapMarkerPainter::renderCluster(int count, const QColor &color, qreal dpr)
{
    const int side = clusterPictureSize;
    const int pixels = int(std::ceil(side * dpr));
    // The rings from whole rows of their own rather than the painter's path filling, whose
    // anti-aliased spans Qt hands to its thread pool and waits for (see software_paint_node.h).
    const QRect area(-pixels / 2, -pixels / 2, pixels, pixels);
    QColor faint = color;
    faint.setAlphaF(0.15f);
    QColor middle = color;
    middle.setAlphaF(0.30f);
    QImage image = circlePicture(area, 22.5 * dpr, dpr, faint, color);
    QPainter p(&image);
    p.drawImage(0, 0, circlePicture(area, 16 * dpr, 0, middle, Qt::transparent));
    p.drawImage(0, 0, circlePicture(area, 11 * dpr, 0, color, Qt::transparent));
    // The count in the layer's units.
    p.scale(dpr, dpr);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, localeformat::number(count));
    p.end();
    image.setDevicePixelRatio(dpr);
    return image;
}

void MapMarkerPainter::useDpr(qreal dpr)
{
    if (dpr == m_pictureDpr)
        return;
    m_pinPictures.clear();
    m_clusterPictures.clear();
    m_pictureDpr = dpr;
}

MapMarkerPainter::Trimmed MapMarkerPainter::trimmed(const QImage &picture)
{
    // Premultiplied: a pixel is transparent only when it is 0.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && row[first] == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (row[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0)
        return {};
    const QRect kept(QPoint(left, top), QPoint(right, bottom));
    QImage part = image.copy(kept);
    part.setDevicePixelRatio(picture.devicePixelRatio());
    return {part, kept.topLeft()};
}

const MapMarkerPainter::Trimmed &MapMarkerPainter::pinPicture(int look, int step, qreal dpr)
{
    useDpr(dpr);
    const Look &l = m_looks[size_t(look)];
    const int s = l.animated ? step : 0;
    const qint64 key = qint64(look) * 1000 + s;
    auto it = m_pinPictures.find(key);
    if (it == m_pinPictures.end())
        it = m_pinPictures.insert(key,
                                  trimmed(MapPinImage::picture(QColor::fromRgba(l.color), l.icon, l.animated, s, dpr)));
    return *it;
}

const MapMarkerPainter::Trimmed &MapMarkerPainter::clusterPicture(int count, qreal dpr)
{
    useDpr(dpr);
    // The counts are written in the language's digits: a switch draws them anew.
    const QString zero = QLocale().zeroDigit();
    if (zero != m_clusterZero) {
        m_clusterPictures.clear();
        m_clusterZero = zero;
    }
    auto it = m_clusterPictures.find(count);
    if (it == m_clusterPictures.end())
        it = m_clusterPictures.insert(count, trimmed(renderCluster(count, m_clusterColor, dpr)));
    return *it;
}

QSGNode *MapMarkerPainter::paint(QSGNode *old, QQuickWindow *w, const QSizeF &size, const MarkerScene &scene, int step)
{
    auto *root = static_cast<MarkerLayerNode *>(old);
    const QSize layerSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    if (!w || layerSize.isEmpty()) {
        delete root;
        return nullptr;
    }
    const qreal dpr = w->effectiveDevicePixelRatio();
    if (!root)
        root = new MarkerLayerNode;
    if (root->layerSize != layerSize || root->dpr != dpr)
        cutMarkerPieces(root, w, layerSize, dpr);

    // What each piece shows, in drawing order: markers from north to south, then clusters.
    const QSizeF stillBox = MapPinImage::pinSize(false);
    const QSizeF missionBox = MapPinImage::pinSize(true);
    std::vector<std::vector<MarkerDraw>> perPiece(root->pieces.size());
    const int rows = int(root->pieces.size()) / std::max(1, root->columns);
    auto add = [&](const MarkerDraw &d) {
        // The picture's box in layer coordinates, and the pieces it touches.
        const QRectF box(QPointF(d.topLeft) / dpr, QSizeF(d.image.size()) / dpr);
        const int c0 = std::max(0, int(std::floor(box.left() / pieceSize)));
        const int c1 = std::min(root->columns - 1, int(std::floor(box.right() / pieceSize)));
        const int r0 = std::max(0, int(std::floor(box.top() / pieceSize)));
        const int r1 = std::min(rows - 1, int(std::floor(box.bottom() / pieceSize)));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                perPiece[size_t(r * root->columns + c)].push_back(d);
    };
    for (const ShownMarker &sm : scene.markers) {
        // A look from before new styles, until the layout that follows them.
        if (!isLook(sm.look))
            continue;
        const bool animated = m_looks[size_t(sm.look)].animated;
        const Trimmed &picture = pinPicture(sm.look, step, dpr);
        if (picture.image.isNull())
            continue;
        const QSizeF box = animated ? missionBox : stillBox;
        const QPoint anchor = markerToDevice(sm.anchor, dpr);
        const QPoint shift
            = markerToDevice(QPointF(box.width() / 2 + MapPinImage::margin, box.height() + MapPinImage::margin), dpr);
        add({anchor - shift + picture.offset, picture.image, sm.look, animated ? step : 0});
    }
    for (const ShownCluster &sc : scene.clusters) {
        const Trimmed &picture = clusterPicture(sc.count, dpr);
        if (picture.image.isNull())
            continue;
        // Centred as the whole picture was.
        const int side = int(std::ceil(clusterPictureSize * dpr));
        add({markerToDevice(sc.centre, dpr) - QPoint(side / 2, side / 2) + picture.offset, picture.image, -1,
             sc.count});
    }
    for (size_t i = 0; i < root->pieces.size(); ++i)
        paintMarkerPiece(root->pieces[i], perPiece[i], w, dpr);
    return root;
}
