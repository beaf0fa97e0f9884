// SPDX-License-Identifier: MIT
#include "map_marker_layer.h"

#include "circle_picture.h"
#include "map_pin_image.h"
#include "map_popup_controller.h"
#include "map_popup_placement.h"
#include "software_paint_node.h"
#include "tile_map.h"
#include "web_mercator.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QTouchEvent>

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

} // namespace

MapMarkerLayer::MapMarkerLayer(QQuickItem *parent) : MapLayerItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    connect(this, &MapMarkerLayer::delegatesChanged, this, [this] {
        if (m_popup)
            m_popup->deleteLater();
        m_popup = nullptr;
        m_popupIndex = -1;
        m_clustersDirty = true;
        schedule();
    });
}

MapMarkerLayer::~MapMarkerLayer() = default;

void MapMarkerLayer::setPopupArea(const QRectF &area)
{
    if (area == m_popupArea)
        return;
    m_popupArea = area;
    emit popupAreaChanged();
    schedule();
}

void MapMarkerLayer::setModel(MapMarkerModel *model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        // The model changes only by a whole new list.
        connect(model, &QAbstractItemModel::modelReset, this, &MapMarkerLayer::readModel);
        connect(model, &QObject::destroyed, this, &MapMarkerLayer::readModel);
    }
    readModel();
    emit modelChanged();
}

void MapMarkerLayer::setAnimate(bool animate)
{
    if (animate == m_animate)
        return;
    m_animate = animate;
    readLooks();
    emit animateChanged();
}

void MapMarkerLayer::readModel()
{
    static const std::vector<MapMarker> none;
    const std::vector<MapMarker> &markers = m_model ? m_model->markers() : none;
    m_geo.clear();
    m_validIndex.clear();
    m_world0.clear();
    m_geo.reserve(markers.size());
    for (size_t i = 0; i < markers.size(); ++i) {
        const GeoPoint &g = markers[i].position;
        m_geo.push_back(g);
        // Markers without a valid position are not drawn (and never reach the clustering).
        if (WebMercator::isValid(g)) {
            m_validIndex.push_back(int(i));
            m_world0.push_back(*WebMercator::project(g, 0));
        }
    }
    m_clustersDirty = true;
    readLooks();
    handKeys();
}

void MapMarkerLayer::readLooks()
{
    static const std::vector<MapMarker> none;
    const std::vector<MapMarker> &markers = m_model ? m_model->markers() : none;
    // Thousands of markers share a handful of looks: each look is drawn once.
    m_looks.clear();
    m_lookOf.clear();
    m_lookOf.reserve(markers.size());
    QHash<Look, int> lookIds;
    for (const MapMarker &m : markers) {
        const Look look{m.color, m.icon.isEmpty() ? MapMarker::locationPinIcon() : m.icon, m_animate && m.animated};
        auto it = lookIds.constFind(look);
        if (it == lookIds.constEnd()) {
            it = lookIds.insert(look, int(m_looks.size()));
            m_looks.push_back(look);
        }
        m_lookOf.push_back(*it);
    }
    m_pinPictures.clear();
    schedule();
}

void MapMarkerLayer::handKeys()
{
    if (!m_popupController || !m_model)
        return;
    QStringList keys = m_model->keys();
    // Markers without keys: the open popup keeps to its index.
    if (std::all_of(keys.cbegin(), keys.cend(), [](const QString &k) { return k.isEmpty(); }))
        keys.clear();
    m_popupController->setKeys(keys);
}

void MapMarkerLayer::setPulse(qreal pulse)
{
    if (qFuzzyCompare(pulse, m_pulse))
        return;
    m_pulse = pulse;
    emit pulseChanged();
    // Only a new step is a new picture; the steps between cost nothing.
    const int step = MapPinImage::stepOf(pulse);
    if (step == m_step)
        return;
    m_step = step;
    if (m_animatedShown)
        update();
}

void MapMarkerLayer::setClusterColor(const QColor &color)
{
    if (color == m_clusterColor)
        return;
    m_clusterColor = color;
    m_clusterPictures.clear();
    emit clusterColorChanged();
    update();
}

void MapMarkerLayer::setPopupController(MapPopupController *c)
{
    if (c == m_popupController)
        return;
    if (m_popupController)
        disconnect(m_popupController, nullptr, this, nullptr);
    m_popupController = c;
    if (c)
        connect(c, &MapPopupController::openIndexChanged, this, &MapMarkerLayer::schedule);
    handKeys();
    emit popupControllerChanged();
    schedule();
}

QVariantList MapMarkerLayer::clusterBounds(int clusterIndex) const
{
    if (!m_clustering || clusterIndex < 0 || size_t(clusterIndex) >= m_clustering->clusters.size())
        return {};
    double south = 90, west = 180, north = -90, east = -180;
    for (int member : m_clustering->clusters[size_t(clusterIndex)].members) {
        const GeoPoint &g = m_geo[size_t(m_validIndex[size_t(member)])];
        south = std::min(south, g.latitude);
        north = std::max(north, g.latitude);
        west = std::min(west, g.longitude);
        east = std::max(east, g.longitude);
    }
    if (south > north)
        return {};
    return {south, west, north, east};
}

int MapMarkerLayer::samePointIndex(const std::vector<GeoPoint> &locations, int index)
{
    if (index < 0 || size_t(index) >= locations.size())
        return -1;
    const GeoPoint &p = locations[size_t(index)];
    for (size_t i = 0; i < locations.size(); ++i) {
        if (std::abs(locations[i].latitude - p.latitude) < 0.000001
            && std::abs(locations[i].longitude - p.longitude) < 0.000001)
            return int(i);
    }
    return -1;
}

void MapMarkerLayer::schedule()
{
    // Many property changes in a row lay out once, before the next frame is drawn: laid out on
    // the next turn only, new pins could miss the frame that follows them and wait for another.
    // The turn still lays out a layer that no frame comes to (no window).
    if (m_scheduled)
        return;
    m_scheduled = true;
    polish();
    QMetaObject::invokeMethod(
        this, [this] { relayoutIfScheduled(); }, Qt::QueuedConnection);
}

void MapMarkerLayer::updatePolish()
{
    relayoutIfScheduled();
}

void MapMarkerLayer::relayoutIfScheduled()
{
    if (std::exchange(m_scheduled, false))
        relayout();
}

QQuickItem *MapMarkerLayer::create(QQmlComponent *component, const QVariantMap &properties)
{
    if (!component || !component->isReady())
        return nullptr;
    QQmlContext *context = component->creationContext();
    if (!context)
        context = qmlContext(this);
    QObject *object = component->beginCreate(context);
    if (!object)
        return nullptr;
    QVariantMap known;
    for (auto it = properties.begin(); it != properties.end(); ++it)
        if (object->metaObject()->indexOfProperty(it.key().toUtf8().constData()) >= 0)
            known.insert(it.key(), it.value());
    component->setInitialProperties(object, known);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item) {
        item->setParentItem(this);
        item->setParent(this);
    }
    component->completeCreate();
    if (!item)
        delete object;
    return item;
}

QImage MapMarkerLayer::renderCluster(int count, const QColor &color, qreal dpr)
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
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QString::number(count));
    p.end();
    image.setDevicePixelRatio(dpr);
    return image;
}

const QImage &MapMarkerLayer::pinPicture(int look, int step, qreal dpr)
{
    if (dpr != m_pictureDpr) {
        m_pinPictures.clear();
        m_clusterPictures.clear();
        m_pictureDpr = dpr;
    }
    const Look &l = m_looks[size_t(look)];
    const int s = l.animated ? step : 0;
    const qint64 key = qint64(look) * 1000 + s;
    auto it = m_pinPictures.find(key);
    if (it == m_pinPictures.end())
        it = m_pinPictures.insert(key, MapPinImage::picture(QColor::fromRgba(l.color), l.icon, l.animated, s, dpr));
    return *it;
}

const QImage &MapMarkerLayer::clusterPicture(int count, qreal dpr)
{
    if (dpr != m_pictureDpr) {
        m_pinPictures.clear();
        m_clusterPictures.clear();
        m_pictureDpr = dpr;
    }
    auto it = m_clusterPictures.find(count);
    if (it == m_clusterPictures.end())
        it = m_clusterPictures.insert(count, renderCluster(count, m_clusterColor, dpr));
    return *it;
}

void MapMarkerLayer::relayout()
{
    TileMap *m = map();
    if (!m)
        return;
    if (parentItem() == m) {
        setPosition(QPointF(0, 0));
        setSize(m->size());
    }
    const double zoom = m->zoom();
    if (m_clustersDirty) {
        m_levels.reset(m_world0, m_clusterRadius, m_offZoom);
        m_clustering.reset();
        m_clustersDirty = false;
    }
    if (!m_clustering || zoom != m_clustering->zoom) {
        // A zoom at rest, and the first step of one, are clustered exactly; the steps that follow
        // while the zoom moves show the nearest whole level's clusters, made once per level and
        // scaled, and the zoom is clustered exactly again once it rests (zoomRested).
        m_clustering = m_zoomMoving ? m_levels.nearLevel(zoom) : m_levels.exact(zoom);
    }
    if (zoom != m_laidZoom) {
        m_zoomMoving = m_laidZoom >= 0;
        m_laidZoom = zoom;
    }

    const QPointF offset
        = WebMercator::project(m->center(), zoom).value_or(QPointF()) - QPointF(m->width() / 2.0, m->height() / 2.0);
    const QRectF view = QRectF(QPointF(0, 0), m->size())
                            .adjusted(-m_markerWidth, -m_clusterSize, m_markerWidth, m_markerHeight + m_clusterSize);
    const double scale = std::exp2(zoom);
    // 1 when the clusters were made at this zoom.
    const double clusterScale = std::exp2(zoom - m_clustering->zoom);
    const std::vector<MarkerCluster> &clusters = m_clustering->clusters;
    m_shownMarkers.clear();
    m_shownClusters.clear();
    m_animatedShown = false;
    for (size_t ci = 0; ci < clusters.size(); ++ci) {
        const MarkerCluster &c = clusters[ci];
        if (c.members.size() == 1) {
            const int index = m_validIndex[size_t(c.members.front())];
            const QPointF p = m_world0[size_t(c.members.front())] * scale - offset;
            if (!view.contains(p))
                continue;
            const int look = size_t(index) < m_lookOf.size() ? m_lookOf[size_t(index)] : -1;
            m_shownMarkers.push_back({index, p, look});
            if (look >= 0 && size_t(look) < m_looks.size() && m_looks[size_t(look)].animated)
                m_animatedShown = true;
            continue;
        }
        const QPointF p = c.mean * clusterScale - offset;
        if (view.contains(p))
            m_shownClusters.push_back({int(ci), p, int(c.members.size())});
    }
    // Southern markers over northern ones.
    std::stable_sort(m_shownMarkers.begin(), m_shownMarkers.end(),
                     [](const ShownMarker &a, const ShownMarker &b) { return a.anchor.y() < b.anchor.y(); });
    // Pictures with text are made here, on the thread of the window's fonts.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    for (const ShownCluster &c : m_shownClusters)
        clusterPicture(c.count, dpr);
    update();

    // The open popup sits on top of its marker; its content is the first point at that place.
    const int open = m_popupController ? m_popupController->openIndex() : -1;
    if (open != m_popupIndex) {
        if (m_popup)
            m_popup->deleteLater();
        m_popup = nullptr;
        m_popupIndex = open;
        if (open >= 0 && size_t(open) < m_geo.size()) {
            const int same = samePointIndex(m_geo, open);
            m_popup = create(m_popupDelegate, {{QStringLiteral("index"), same}});
            if (m_popup)
                connect(m_popup, &QQuickItem::heightChanged, this, &MapMarkerLayer::schedule);
        }
    }
    if (m_popup && m_popupIndex >= 0 && size_t(m_popupIndex) < m_geo.size()) {
        const auto p0 = WebMercator::project(m_geo[size_t(m_popupIndex)], zoom);
        if (p0) {
            const QPointF p = *p0 - offset;
            const MapPopupPlacement place = MapPopupPlacement::place(p, m_popup->size(), m_markerHeight, m_popupArea);
            m_popup->setPosition(place.topLeft);
            // Cards that can point down or up (MapPopupCard) follow; others just sit there.
            m_popup->setProperty("below", place.below);
            m_popup->setProperty("pointerX", place.pointerX);
            m_popup->setZ(2000);
        }
        m_popup->setVisible(bool(p0));
    }
    emit layoutDone();
}

void MapMarkerLayer::zoomRested()
{
    m_zoomMoving = false;
    if (m_clustering && m_clustering->zoom != m_laidZoom)
        schedule();
}

QSGNode *MapMarkerLayer::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = static_cast<MarkerLayerNode *>(old);
    QQuickWindow *w = window();
    const QSize layerSize(int(std::ceil(width())), int(std::ceil(height())));
    if (!w || layerSize.isEmpty()) {
        delete root;
        return nullptr;
    }
    const qreal dpr = w->effectiveDevicePixelRatio();
    if (!root)
        root = new MarkerLayerNode;
    const bool software = w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (root->layerSize != layerSize || root->dpr != dpr) {
        // A new size or screen: new pieces.
        while (QSGNode *child = root->firstChild()) {
            root->removeChildNode(child);
            delete child;
        }
        for (MarkerPiece &piece : root->pieces)
            delete piece.texture;
        root->pieces.clear();
        root->layerSize = layerSize;
        root->dpr = dpr;
        root->columns = (layerSize.width() + pieceSize - 1) / pieceSize;
        const int rows = (layerSize.height() + pieceSize - 1) / pieceSize;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < root->columns; ++c) {
                MarkerPiece piece;
                piece.rect = QRect(c * pieceSize, r * pieceSize, pieceSize, pieceSize)
                                 .intersected(QRect(QPoint(0, 0), layerSize));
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
    for (const ShownMarker &sm : m_shownMarkers) {
        // A look from before new styles, until the layout that follows them.
        if (sm.look < 0 || size_t(sm.look) >= m_looks.size())
            continue;
        const bool animated = m_looks[size_t(sm.look)].animated;
        const QImage image = pinPicture(sm.look, m_step, dpr);
        const QSizeF box = animated ? missionBox : stillBox;
        const QPoint anchor = markerToDevice(sm.anchor, dpr);
        const QPoint shift
            = markerToDevice(QPointF(box.width() / 2 + MapPinImage::margin, box.height() + MapPinImage::margin), dpr);
        add({anchor - shift, image, sm.look, animated ? m_step : 0});
    }
    for (const ShownCluster &sc : m_shownClusters) {
        const QImage image = clusterPicture(sc.count, dpr);
        add({markerToDevice(sc.centre, dpr) - QPoint(image.width() / 2, image.height() / 2), image, -1, sc.count});
    }

    for (size_t i = 0; i < root->pieces.size(); ++i) {
        MarkerPiece &piece = root->pieces[i];
        std::vector<MarkerDraw> &draws = perPiece[i];
        size_t signature = draws.size();
        for (const MarkerDraw &d : draws)
            signature = qHashMulti(signature, d.topLeft.x(), d.topLeft.y(), d.look, d.step);
        if (signature == piece.signature)
            continue;
        piece.signature = signature;
        if (piece.painted) {
            QRect device;
            for (const MarkerDraw &d : draws)
                device |= QRect(d.topLeft, d.image.size());
            const QRectF bounds
                = QRectF(QPointF(device.topLeft()) / dpr, QSizeF(device.size()) / dpr) & QRectF(piece.rect);
            piece.painted->set(bounds.isEmpty() ? std::vector<MarkerDraw>() : std::move(draws), bounds, dpr);
            continue;
        }
        if (draws.empty()) {
            // Kept, drawing nothing: nodes come and go only with the layer's size.
            piece.node->setRect(QRectF());
            continue;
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
            continue;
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
    return root;
}

MapMarkerLayer::Hit MapMarkerLayer::hitAt(const QPointF &pos) const
{
    for (auto it = m_shownClusters.rbegin(); it != m_shownClusters.rend(); ++it) {
        const QRectF box(it->centre - QPointF(m_clusterSize / 2, m_clusterSize / 2),
                         QSizeF(m_clusterSize, m_clusterSize));
        if (box.contains(pos))
            return {Hit::Cluster, it->clusterIndex};
    }
    for (auto it = m_shownMarkers.rbegin(); it != m_shownMarkers.rend(); ++it) {
        const QRectF box(it->anchor.x() - m_markerWidth / 2, it->anchor.y() - m_markerHeight, m_markerWidth,
                         m_markerHeight);
        if (box.contains(pos))
            return {Hit::Marker, it->index};
    }
    return {};
}

void MapMarkerLayer::tap(const Hit &hit)
{
    if (hit.kind == Hit::Marker)
        emit markerTapped(hit.index);
    else if (hit.kind == Hit::Cluster)
        emit clusterTapped(hit.index);
}

// A press on a pin or cluster is the layer's, and a tap when released on the same one; any
// other press goes on to the map below.
void MapMarkerLayer::mousePressEvent(QMouseEvent *e)
{
    m_pressed = hitAt(e->position());
    if (m_pressed.kind == Hit::None) {
        e->ignore();
        return;
    }
    e->accept();
}

void MapMarkerLayer::mouseReleaseEvent(QMouseEvent *e)
{
    const Hit pressed = std::exchange(m_pressed, Hit{});
    if (pressed.kind != Hit::None && hitAt(e->position()) == pressed)
        tap(pressed);
}

void MapMarkerLayer::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second click of a double click on a pin is a press of its own, not the map's zoom.
    mousePressEvent(e);
}

void MapMarkerLayer::mouseUngrabEvent()
{
    m_pressed = {};
}

void MapMarkerLayer::touchEvent(QTouchEvent *e)
{
    const auto &points = e->points();
    switch (e->type()) {
    case QEvent::TouchBegin:
        m_touched = points.size() == 1 ? hitAt(points.first().position()) : Hit{};
        if (m_touched.kind == Hit::None) {
            e->ignore();
            return;
        }
        break;
    case QEvent::TouchEnd:
        if (m_touched.kind != Hit::None && !points.isEmpty() && hitAt(points.first().position()) == m_touched)
            tap(m_touched);
        m_touched = {};
        break;
    case QEvent::TouchCancel:
        m_touched = {};
        break;
    default:
        // A second finger makes it a pinch, no tap.
        if (points.size() != 1)
            m_touched = {};
        break;
    }
    e->accept();
}

void MapMarkerLayer::touchUngrabEvent()
{
    m_touched = {};
}
