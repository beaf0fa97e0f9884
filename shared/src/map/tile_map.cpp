// SPDX-License-Identifier: MIT
#include "tile_map.h"

#include "map_gesture_tracker.h"
#include "web_mercator.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <algorithm>
#include <cmath>

namespace {

constexpr int keptTileNodes = 160;
constexpr int maxFallbackLevels = 6;
constexpr int wheelSettleMs = 250;

// Owns the tile nodes between frames; lives and dies with the scene graph.
class TileRootNode : public QSGNode {
public:
    QSGRectangleNode *background = nullptr;
    QHash<TileId, QSGImageNode *> tiles;
    ~TileRootNode() override
    {
        // Nodes not currently parented are ours to delete; parented ones go with the tree.
        for (auto *n : std::as_const(tiles))
            if (!n->parent())
                delete n;
    }
};

} // namespace

TileMap::TileMap(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    m_clock.start();

    m_tiles = new TileFetcher(userAgent, this);
    connect(m_tiles, &TileFetcher::tileFinished, this, [this] {
        emit tilesChanged();
        update();
    });

    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (m_animationStep)
            m_animationStep(v.toDouble());
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        m_animationStep = nullptr;
        endGesture();
    });

    m_wheelEnd.setSingleShot(true);
    m_wheelEnd.setInterval(wheelSettleMs);
    connect(&m_wheelEnd, &QTimer::timeout, this, &TileMap::endGesture);
}

TileMap::~TileMap() = default;

void TileMap::setTileServer(const QString &url)
{
    if (url == m_tileServer)
        return;
    m_tileServer = url;
    m_tiles->setServer(url);
    emit tileServerChanged();
    refreshTiles();
}

void TileMap::setBackgroundColor(const QColor &c)
{
    if (c == m_background)
        return;
    m_background = c;
    m_backgroundDirty = true;
    emit backgroundColorChanged();
    update();
}

bool TileMap::moveTo(double latitude, double longitude, double zoom)
{
    if (!WebMercator::isValid(latitude, longitude) || !std::isfinite(zoom))
        return false;
    setCamera({latitude, longitude}, zoom);
    return true;
}

void TileMap::setCamera(const GeoPoint &center, double zoom)
{
    const GeoPoint c{WebMercator::clampLatitude(center.latitude), std::clamp(center.longitude, -180.0, 180.0)};
    const double z = std::clamp(zoom, minZoom, maxZoom);
    if (c == m_center && z == m_zoom)
        return;
    m_center = c;
    m_zoom = z;
    emit cameraChanged();
    refreshTiles();
}

QPointF TileMap::worldCenter() const
{
    return WebMercator::project(m_center, m_zoom).value_or(QPointF());
}

QPointF TileMap::coordinateToPoint(double latitude, double longitude) const
{
    const auto p = WebMercator::project({latitude, longitude}, m_zoom);
    if (!p)
        return QPointF(qQNaN(), qQNaN());
    return *p - worldCenter() + viewCenter();
}

GeoPoint TileMap::pointToCoordinate(const QPointF &itemPoint) const
{
    return WebMercator::unproject(worldCenter() + itemPoint - viewCenter(), m_zoom);
}

double TileMap::metersToPixels(double meters, double latitude) const
{
    return meters / WebMercator::metersPerPixel(latitude, m_zoom);
}

void TileMap::zoomAround(const QPointF &itemPoint, double newZoom)
{
    newZoom = std::clamp(newZoom, minZoom, maxZoom);
    setCamera(MapGestureTracker::centerKeeping(pointToCoordinate(itemPoint), itemPoint, viewCenter(), newZoom),
              newZoom);
}

// --- tiles -------------------------------------------------------------------------

void TileMap::refreshTiles()
{
    if (!isComponentComplete() || width() <= 0 || height() <= 0) {
        update();
        return;
    }
    m_tiles->want(TileCoverage::cover(size(), m_center, m_zoom));
    emit tilesChanged();
    update();
}

QSGNode *TileMap::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = static_cast<TileRootNode *>(old);
    if (!root) {
        root = new TileRootNode;
        root->background = window()->createRectangleNode();
        root->appendChildNode(root->background);
        m_backgroundDirty = true;
    }
    if (m_backgroundDirty) {
        root->background->setColor(m_background);
        m_backgroundDirty = false;
    }
    root->background->setRect(boundingRect());

    // What to draw: each covering tile, or else the nearest loaded ancestor scaled up
    // (drawn first, underneath), so zooming never shows bare background for long.
    std::vector<TileDraw> draws;
    std::vector<TileId> fallbacks;
    const auto tiles = TileCoverage::cover(size(), m_center, m_zoom);
    for (const auto &t : tiles) {
        if (m_tiles->has(t.id) || root->tiles.contains(t.id)) {
            draws.push_back(t);
            continue;
        }
        for (int level = 1; level <= std::min(maxFallbackLevels, t.id.z); ++level) {
            const TileId a = t.id.ancestor(level);
            if (m_tiles->has(a) || root->tiles.contains(a)) {
                if (std::find(fallbacks.begin(), fallbacks.end(), a) == fallbacks.end())
                    fallbacks.push_back(a);
                break;
            }
        }
    }
    std::sort(fallbacks.begin(), fallbacks.end(), [](const TileId &a, const TileId &b) { return a.z < b.z; });
    std::vector<TileDraw> ordered;
    ordered.reserve(fallbacks.size() + draws.size());
    for (const auto &f : fallbacks)
        ordered.push_back({f, TileCoverage::tileRect(f, size(), m_center, m_zoom)});
    ordered.insert(ordered.end(), draws.begin(), draws.end());

    // Re-link the children in drawing order, reusing nodes (and their textures).
    while (root->childCount() > 1)
        root->removeChildNode(root->lastChild());
    QSet<TileId> used;
    for (const auto &d : ordered) {
        QSGImageNode *node = root->tiles.value(d.id);
        if (!node) {
            const QImage *image = m_tiles->image(d.id);
            if (!image)
                continue;
            QSGTexture *texture = window()->createTextureFromImage(*image);
            node = window()->createImageNode();
            node->setTexture(texture);
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            root->tiles.insert(d.id, node);
        }
        node->setRect(d.rect);
        root->appendChildNode(node);
        used.insert(d.id);
    }
    // Keep a few recent unused nodes for panning back; drop the rest.
    if (root->tiles.size() > keptTileNodes) {
        for (auto it = root->tiles.begin(); it != root->tiles.end();) {
            if (!used.contains(it.key())) {
                delete it.value();
                it = root->tiles.erase(it);
            } else {
                ++it;
            }
        }
    }
    return root;
}

// --- readiness ---------------------------------------------------------------------

void TileMap::componentComplete()
{
    QQuickItem::componentComplete();
    checkReady();
    refreshTiles();
}

void TileMap::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        emit cameraChanged(); // item coordinates of every position moved
        checkReady();
        refreshTiles();
    }
}

void TileMap::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        checkReady();
}

void TileMap::checkReady()
{
    if (m_ready || !isComponentComplete() || !window() || width() <= 0 || height() <= 0)
        return;
    m_ready = true;
    // Reported from the event loop, once the first layout has settled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit readyChanged();
            emit mapReady();
        },
        Qt::QueuedConnection);
}
