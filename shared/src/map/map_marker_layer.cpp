// SPDX-License-Identifier: MIT
#include "map_marker_layer.h"

#include "map_pin_image.h"
#include "tile_map.h"
#include "web_mercator.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>
#include <utility>

MapMarkerLayer::MapMarkerLayer(QQuickItem *parent) : MapLayerItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    connect(this, &MapMarkerLayer::delegatesChanged, this, [this] {
        m_popup.close();
        m_clustering.setRadius(m_clusterRadius, m_offZoom);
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
    m_clustering.setMarkers(m_model ? m_model->markers() : none);
    readLooks();
    handKeys();
}

void MapMarkerLayer::readLooks()
{
    static const std::vector<MapMarker> none;
    m_painter.setLooks(m_model ? m_model->markers() : none, m_animate);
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
    if (color == m_painter.clusterColor())
        return;
    m_painter.setClusterColor(color);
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

void MapMarkerLayer::relayout()
{
    TileMap *m = map();
    if (!m)
        return;
    if (parentItem() == m) {
        setPosition(QPointF(0, 0));
        setSize(m->size());
    }
    MarkerCamera camera;
    camera.zoom = m->zoom();
    camera.offset = WebMercator::project(m->center(), camera.zoom).value_or(QPointF())
        - QPointF(m->width() / 2.0, m->height() / 2.0);
    camera.view = QRectF(QPointF(0, 0), m->size())
                      .adjusted(-m_markerWidth, -m_clusterSize, m_markerWidth, m_markerHeight + m_clusterSize);
    m_clustering.lay(camera, m_painter.lookOf(), m_scene);
    m_animatedShown = m_painter.pulses(m_scene.markers);
    m_painter.prepare(m_scene.clusters, window() ? window()->effectiveDevicePixelRatio() : 1.0);
    update();

    const int open = m_popupController ? m_popupController->openIndex() : -1;
    if (QQuickItem *card = m_popup.open(open, m_clustering.positions(), m_popupDelegate))
        connect(card, &QQuickItem::heightChanged, this, &MapMarkerLayer::schedule);
    m_popup.place(m_clustering.positions(), camera, m_markerHeight, m_popupArea);
    emit layoutDone();
}

void MapMarkerLayer::zoomRested()
{
    if (m_clustering.rest())
        schedule();
}

QSGNode *MapMarkerLayer::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    return m_painter.paint(old, window(), size(), m_scene, m_step);
}

MapMarkerLayer::Hit MapMarkerLayer::hitAt(const QPointF &pos) const
{
    return MapMarkerHitFinder(m_markerWidth, m_markerHeight, m_clusterSize).at(m_scene, pos);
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
