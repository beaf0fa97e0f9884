// SPDX-License-Identifier: MIT
#include "map_popup_host.h"

#include "map_popup_placement.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include <cmath>

// Keeps at most one popup card, made from a QML component, for the marker at the open index.
// open() replaces the card when the index changes, place() moves it to its marker under the given
// camera, and close() drops it. place() does nothing until open() has made a card.
QQuickItem *MapPopupHost::open(int index, const std::vector<GeoPoint> &positions, QQmlComponent *delegate)
{
    // Null here means that nothing new was made; the current card stays.
    if (index == m_index)
        return nullptr;
    close();
    m_index = index;
    if (index < 0 || size_t(index) >= positions.size())
        return nullptr;
    m_card = create(delegate, {{QStringLiteral("index"), samePointIndex(positions, index)}});
    return m_card;
}

void MapPopupHost::close()
{
    // Deferred, since the call may come from one of the card's own handlers.
    if (m_card)
        m_card->deleteLater();
    m_card = nullptr;
    m_index = -1;
}

void MapPopupHost::place(const std::vector<GeoPoint> &positions, const MarkerCamera &camera, double markerHeight,
                         const QRectF &area)
{
    if (!m_card || m_index < 0 || size_t(m_index) >= positions.size())
        return;
    const std::optional<QPointF> marker = camera.toLayer(positions[size_t(m_index)]);
    if (marker) {
        const MapPopupPlacement place = MapPopupPlacement::place(*marker, m_card->size(), markerHeight, area);
        m_card->setPosition(place.topLeft);
        // Cards that can point down or up (MapPopupCard) follow; others just sit there.
        m_card->setProperty("below", place.below);
        m_card->setProperty("pointerX", place.pointerX);
        m_card->setZ(2000);
    }
    // A point that can't be projected hides the card but keeps it for a later camera.
    m_card->setVisible(bool(marker));
}

// The first marker at the same point: if 2 and 5 share one, 5 gives 2.
int MapPopupHost::samePointIndex(const std::vector<GeoPoint> &locations, int index)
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

QQuickItem *MapPopupHost::create(QQmlComponent *component, const QVariantMap &properties)
{
    if (!component || !component->isReady())
        return nullptr;
    QQmlContext *context = component->creationContext();
    if (!context)
        context = qmlContext(m_layer);
    QObject *object = component->beginCreate(context);
    if (!object)
        return nullptr;
    QVariantMap known;
    // Passes on only the properties the object has, as a delegate needn't declare `index`.
    for (auto it = properties.begin(); it != properties.end(); ++it)
        if (object->metaObject()->indexOfProperty(it.key().toUtf8().constData()) >= 0)
            known.insert(it.key(), it.value());
    component->setInitialProperties(object, known);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item) {
        // Parented before completeCreate, so that bindings to the parent find it when they first
        // run.
        item->setParentItem(m_layer);
        item->setParent(m_layer);
    }
    component->completeCreate();
    // Deleted only now, as a begun creation has to be completed first.
    if (!item)
        delete object;
    return item;
}
