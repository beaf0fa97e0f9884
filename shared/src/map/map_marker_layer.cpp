// SPDX-License-Identifier: MIT
#include "map_marker_layer.h"

#include "map_popup_controller.h"
#include "map_popup_placement.h"
#include "tile_map.h"
#include "web_mercator.h"

#include <QGeoCoordinate>
#include <QJSValue>
#include <QQmlContext>

#include <cmath>

MapMarkerLayer::MapMarkerLayer(QQuickItem *parent) : MapLayerItem(parent)
{
    connect(this, &MapMarkerLayer::delegatesChanged, this, [this] {
        clearItems();
        m_clustersDirty = true;
        schedule();
    });
}

void MapMarkerLayer::setPopupArea(const QRectF &area)
{
    if (area == m_popupArea)
        return;
    m_popupArea = area;
    emit popupAreaChanged();
    schedule();
}

void MapMarkerLayer::setPoints(const QVariantList &points)
{
    m_points = points;
    // The markers stay, for the new points.
    poolMarkers();
    emit pointsChanged();
    schedule();
}

void MapMarkerLayer::setLocations(const QVariantList &locations)
{
    m_locations = locations;
    m_geo.clear();
    m_validIndex.clear();
    m_world0.clear();
    m_geo.reserve(size_t(locations.size()));
    for (qsizetype i = 0; i < locations.size(); ++i) {
        const auto g = toGeoPoint(locations[i]);
        m_geo.push_back(g.value_or(GeoPoint{qQNaN(), qQNaN()}));
        // Points without a valid position are not drawn (and never reach the clustering).
        if (g && WebMercator::isValid(*g)) {
            m_validIndex.push_back(int(i));
            m_world0.push_back(*WebMercator::project(*g, 0));
        }
    }
    m_clustersDirty = true;
    poolMarkers();
    emit locationsChanged();
    schedule();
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
    emit popupControllerChanged();
    schedule();
}

std::optional<GeoPoint> MapMarkerLayer::toGeoPoint(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QGeoCoordinate>()) {
        const auto c = v.value<QGeoCoordinate>();
        return GeoPoint{c.latitude(), c.longitude()};
    }
    QVariant value = v;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    const QVariantMap m = value.toMap();
    if (!m.contains(QStringLiteral("latitude")) || !m.contains(QStringLiteral("longitude")))
        return std::nullopt;
    bool okLat = false, okLng = false;
    const double lat = m.value(QStringLiteral("latitude")).toDouble(&okLat);
    const double lng = m.value(QStringLiteral("longitude")).toDouble(&okLng);
    if (!okLat || !okLng)
        return std::nullopt;
    return GeoPoint{lat, lng};
}

QVariantList MapMarkerLayer::clusterBounds(int clusterIndex) const
{
    if (clusterIndex < 0 || size_t(clusterIndex) >= m_clusters.size())
        return {};
    double south = 90, west = 180, north = -90, east = -180;
    for (int member : m_clusters[size_t(clusterIndex)].members) {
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
    // Many property changes in a row lay out once.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scheduled = false;
            relayout();
        },
        Qt::QueuedConnection);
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

void MapMarkerLayer::poolMarkers()
{
    // The points behind the indexes changed: every marker item is spare.
    for (auto *item : std::as_const(m_markers))
        m_spare.append(item);
    for (auto *item : std::as_const(m_pool))
        m_spare.append(item);
    m_markers.clear();
    m_pool.clear();
    for (auto *item : std::as_const(m_spare))
        item->setVisible(false);
    while (m_spare.size() > poolLimit)
        m_spare.takeLast()->deleteLater();
}

QQuickItem *MapMarkerLayer::markerFor(int index)
{
    if (QQuickItem *item = m_markers.value(index))
        return item;
    QQuickItem *item = m_pool.take(index);
    if (!item) {
        if (!m_spare.isEmpty()) {
            item = m_spare.takeLast();
        } else if (!m_pool.isEmpty()) {
            auto it = m_pool.begin();
            item = it.value();
            m_pool.erase(it);
        }
        if (item) {
            item->setProperty("index", index);
            item->setProperty("point", m_points.value(index));
        } else {
            item = create(m_delegate,
                          {{QStringLiteral("index"), index}, {QStringLiteral("point"), m_points.value(index)}});
        }
    }
    if (item)
        m_markers.insert(index, item);
    return item;
}

void MapMarkerLayer::clearItems()
{
    for (auto *item : std::as_const(m_markers))
        item->deleteLater();
    m_markers.clear();
    for (auto *item : std::as_const(m_pool))
        item->deleteLater();
    m_pool.clear();
    for (auto *item : std::as_const(m_spare))
        item->deleteLater();
    m_spare.clear();
    for (auto *item : std::as_const(m_clusterItems))
        item->deleteLater();
    m_clusterItems.clear();
    if (m_popup)
        m_popup->deleteLater();
    m_popup = nullptr;
    m_popupIndex = -1;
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
    if (m_clustersDirty || zoom != m_clusterZoom) {
        const double scale = std::exp2(zoom);
        std::vector<QPointF> pts;
        pts.reserve(m_world0.size());
        for (const auto &p : m_world0)
            pts.push_back(p * scale);
        m_clusters = zoom >= m_offZoom ? MarkerClusterer::singles(pts) : MarkerClusterer::cluster(pts, m_clusterRadius);
        m_clusterZoom = zoom;
        m_clustersDirty = false;
    }

    const QPointF offset
        = WebMercator::project(m->center(), zoom).value_or(QPointF()) - QPointF(m->width() / 2.0, m->height() / 2.0);
    const QRectF view = QRectF(QPointF(0, 0), m->size())
                            .adjusted(-m_markerWidth, -m_clusterSize, m_markerWidth, m_markerHeight + m_clusterSize);
    QHash<int, QPointF> shownMarkers; // index -> bottom centre
    int clusterSlot = 0;
    for (const auto &c : m_clusters) {
        if (c.members.size() == 1) {
            const int index = m_validIndex[size_t(c.members.front())];
            const QPointF p = m_world0[size_t(c.members.front())] * std::exp2(zoom) - offset;
            if (view.contains(p))
                shownMarkers.insert(index, p);
            continue;
        }
        const QPointF p = c.mean - offset;
        if (!view.contains(p))
            continue;
        QQuickItem *item = clusterSlot < m_clusterItems.size() ? m_clusterItems[clusterSlot] : nullptr;
        const GeoPoint g = WebMercator::unproject(c.mean, zoom);
        if (!item) {
            item = create(m_clusterDelegate,
                          {{QStringLiteral("count"), int(c.members.size())},
                           {QStringLiteral("clusterIndex"), int(&c - m_clusters.data())},
                           {QStringLiteral("latitude"), g.latitude},
                           {QStringLiteral("longitude"), g.longitude}});
            if (!item)
                continue;
            m_clusterItems.append(item);
        } else {
            item->setProperty("count", int(c.members.size()));
            item->setProperty("clusterIndex", int(&c - m_clusters.data()));
            item->setProperty("latitude", g.latitude);
            item->setProperty("longitude", g.longitude);
        }
        ++clusterSlot;
        item->setSize(QSizeF(m_clusterSize, m_clusterSize));
        item->setPosition(QPointF(p.x() - m_clusterSize / 2.0, p.y() - m_clusterSize / 2.0));
        item->setZ(1000);
        item->setVisible(true);
    }
    // Markers that left the view go back to the pool first, so that those entering take them.
    for (auto it = m_markers.begin(); it != m_markers.end();) {
        if (shownMarkers.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->setVisible(false);
        if (m_pool.size() + m_spare.size() < poolLimit && !m_pool.contains(it.key()))
            m_pool.insert(it.key(), it.value());
        else
            it.value()->deleteLater();
        it = m_markers.erase(it);
    }
    for (auto it = shownMarkers.cbegin(); it != shownMarkers.cend(); ++it) {
        QQuickItem *item = markerFor(it.key());
        if (!item)
            continue;
        const QPointF p = it.value();
        item->setSize(QSizeF(m_markerWidth, m_markerHeight));
        item->setPosition(QPointF(p.x() - m_markerWidth / 2.0, p.y() - m_markerHeight));
        item->setZ(p.y() / 100000.0); // southern markers over northern ones
        item->setVisible(true);
    }
    for (int i = clusterSlot; i < m_clusterItems.size(); ++i)
        m_clusterItems[i]->setVisible(false);
    m_visibleMarkers = int(m_markers.size());
    m_visibleClusters = clusterSlot;

    // The open popup sits on top of its marker; its content is the first point at that place.
    const int open = m_popupController ? m_popupController->openIndex() : -1;
    if (open != m_popupIndex) {
        if (m_popup)
            m_popup->deleteLater();
        m_popup = nullptr;
        m_popupIndex = open;
        if (open >= 0 && size_t(open) < m_geo.size()) {
            const int same = samePointIndex(m_geo, open);
            m_popup = create(m_popupDelegate,
                             {{QStringLiteral("index"), same},
                              {QStringLiteral("point"), same >= 0 ? m_points.value(same) : QVariant()}});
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
