// SPDX-License-Identifier: MIT
#include "tile_map.h"

#include "map_gesture_tracker.h"
#include "map_tile_node.h"
#include "web_mercator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Holds the map's camera and turns its changes into tile requests and repaints. Programmatic
// moves, drags, flings and zooms meet in setCamera(), which clamps, announces the change and calls
// refreshTiles(); that hands the covering tiles to the fetcher, and updatePaintNode() later draws
// from the fetcher what has arrived. One animation serves both fling and double-click zoom,
// through whichever function m_animationStep holds. Single-shot timers decide when a wheel gesture
// is over, when a zoom counts as rested and when waiting for tiles is worth reporting.
constexpr int wheelSettleMs = 250;

} // namespace

TileMap::TileMap(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    m_elapsed.start();

    m_tiles = new TileFetcher(userAgent, this);
    // Failed transfers arrive here too, so the awaited state is worked out again whether or not
    // there is a new picture.
    connect(m_tiles, &TileFetcher::tileFinished, this, [this] {
        emit tilesChanged();
        updateAwaited();
        update();
    });
    m_awaitedAfter.setSingleShot(true);
    m_awaitedAfter.setInterval(defaultAwaitedAfter);
    connect(&m_awaitedAfter, &QTimer::timeout, this, [this] {
        m_tilesAwaited = true;
        emit tilesAwaitedChanged();
    });

    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (m_animationStep)
            m_animationStep(v.toDouble());
    });
    // Reached when an animation runs to its end. One that is cut short is finished by
    // stopAnimation() instead, with the signals blocked.
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        m_animationStep = nullptr;
        endGesture();
    });

    m_wheelEnd.setSingleShot(true);
    m_wheelEnd.setInterval(wheelSettleMs);
    connect(&m_wheelEnd, &QTimer::timeout, this, &TileMap::endGesture);

    // The zoom has rested: the tiles are drawn smooth again.
    m_zoomSettle.setSingleShot(true);
    m_zoomSettle.setInterval(defaultZoomSettleTime);
    connect(&m_zoomSettle, &QTimer::timeout, this, [this] {
        update();
        emit zoomSettled();
    });
}

TileMap::~TileMap() = default;

void TileMap::setTileServer(const QString &url)
{
    if (url == m_tileServer)
        return;
    m_tileServer = url;
    // The fetcher must have the new server before refreshTiles() asks for the view, or the
    // requests would go to the old one.
    m_tiles->setServer(url);
    emit tileServerChanged();
    refreshTiles();
}

void TileMap::setBackgroundColor(const QColor &c)
{
    if (c == m_background)
        return;
    m_background = c;
    // The node is touched only in updatePaintNode(), so the new colour waits behind this flag
    // until then.
    m_backgroundDirty = true;
    emit backgroundColorChanged();
    update();
}

bool TileMap::moveTo(double latitude, double longitude, double zoom)
{
    // A bad position is refused, but a finite zoom out of range is accepted and clamped by
    // setCamera(): 30 becomes 22. NaN has to be stopped here, since std::clamp would let it
    // through.
    if (!WebMercator::isValid(latitude, longitude) || !std::isfinite(zoom))
        return false;
    setCamera({latitude, longitude}, zoom);
    return true;
}

void TileMap::setCamera(const GeoPoint &center, double zoom)
{
    const GeoPoint c{WebMercator::clampLatitude(center.latitude), std::clamp(center.longitude, -180.0, 180.0)};
    const double z = std::clamp(zoom, minZoom, maxZoom);
    // Compared after clamping, so pushing on against a limit, such as zooming in at 22, emits
    // nothing and requests nothing.
    if (c == m_center && z == m_zoom)
        return;
    // Every step of a moving zoom scales the whole view: under the software renderer a
    // filtered scale of the tiles costs several times an unfiltered one.
    if (z != m_zoom)
        m_zoomSettle.start();
    m_center = c;
    m_zoom = z;
    emit cameraChanged();
    refreshTiles();
}

void TileMap::setZoomSettleTime(std::chrono::milliseconds time)
{
    m_zoomSettle.setInterval(time);
    // Only a running wait is restarted: starting an idle timer would turn the tiles unfiltered
    // although the zoom had not moved.
    if (m_zoomSettle.isActive())
        m_zoomSettle.start();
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
    // The offset from the centre in world pixels, moved to the middle of the item: in an item 400
    // wide, a position 50 pixels east of the centre gets x = 250.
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
    // Clamped before the centre is worked out, so that the centre belongs to the zoom setCamera()
    // will really use. Otherwise a wheel turn at the limit would shift the map.
    newZoom = std::clamp(newZoom, minZoom, maxZoom);
    setCamera(MapGestureTracker::centerKeeping(pointToCoordinate(itemPoint), itemPoint, viewCenter(), newZoom),
              newZoom);
}

// --- tiles -------------------------------------------------------------------------

void TileMap::refreshTiles()
{
    // Without a size there is no view to cover. componentComplete() and geometryChange() call
    // again once that changes.
    if (!isComponentComplete() || width() <= 0 || height() <= 0) {
        update();
        return;
    }
    m_tiles->want(TileCoverage::cover(size(), m_center, m_zoom));
    emit tilesChanged();
    updateAwaited();
    update();
}

void TileMap::retryTiles()
{
    m_tiles->retryFailed();
    emit tilesChanged();
    updateAwaited();
}

void TileMap::setAwaitedAfter(std::chrono::milliseconds time)
{
    m_awaitedAfter.setInterval(time);
    if (m_awaitedAfter.isActive())
        m_awaitedAfter.start();
}

void TileMap::updateAwaited()
{
    if (m_tiles->awaitedCount() > 0) {
        // A wait under way is not restarted, so repeated pans cannot put off the notice: with 1000
        // ms, tiles missing since 0 and a pan at 600 still report at 1000.
        if (!m_tilesAwaited && !m_awaitedAfter.isActive())
            m_awaitedAfter.start();
        return;
    }
    m_awaitedAfter.stop();
    // A wait that ended before the timer fired never set the flag, and so passes without a signal.
    if (std::exchange(m_tilesAwaited, false))
        emit tilesAwaitedChanged();
}

// The scene graph calls this while the GUI thread is blocked, which is why it may read the camera
// and the fetcher directly.
QSGNode *TileMap::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = static_cast<MapTileNode *>(old);
    if (!root) {
        root = new MapTileNode(window());
        // A new node knows no colour yet, even if an earlier node had already been given the
        // current one.
        m_backgroundDirty = true;
    }
    if (m_backgroundDirty) {
        root->setBackgroundColor(m_background);
        m_backgroundDirty = false;
    }
    root->draw(window(), boundingRect(), *m_tiles, m_center, m_zoom, tilesSmooth());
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
    // Completion, window and size can come in any order, so each of their handlers calls this and
    // the last one to arrive passes.
    if (m_ready || !isComponentComplete() || !window() || width() <= 0 || height() <= 0)
        return;
    // Set before the signals are queued, so a further call in the meantime cannot queue them
    // twice.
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
