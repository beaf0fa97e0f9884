// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "map_marker_scene.h"

#include <QRectF>
#include <QVariantMap>

#include <vector>

class QQmlComponent;
class QQuickItem;

// The open popup of a marker layer: the card made from the layer's popup delegate for the open
// marker, standing on top of that marker where MapPopupPlacement puts it. The card may declare
// `index`: the first marker at its marker's place (samePointIndex), so that points at one place
// share one popup; cards that can point down or up (MapPopupCard) follow `below` and `pointerX`.
class MapPopupHost {
public:
    // The cards are children of `layer` and made in its QML context when their component has none.
    explicit MapPopupHost(QQuickItem *layer) : m_layer(layer) {}
    ~MapPopupHost() = default;
    MapPopupHost(const MapPopupHost &) = delete;
    MapPopupHost &operator=(const MapPopupHost &) = delete;

    // Opens the popup of marker `index` among `positions` (-1: none) from `delegate`, unless it
    // is open already. Returns the new card, if one was made.
    QQuickItem *open(int index, const std::vector<GeoPoint> &positions, QQmlComponent *delegate);
    // Closes the popup, so that the next open() makes it anew.
    void close();
    // Puts the open card on top of its marker at `camera`, inside `area` (MapPopupPlacement;
    // empty: anywhere); hidden while its marker has no place.
    void place(const std::vector<GeoPoint> &positions, const MarkerCamera &camera, double markerHeight,
               const QRectF &area);

    // The first point lying within 0.000001 degrees (latitude and longitude) of the given
    // one. -1 when none.
    static int samePointIndex(const std::vector<GeoPoint> &locations, int index);

private:
    QQuickItem *create(QQmlComponent *component, const QVariantMap &properties);

    QQuickItem *m_layer;
    QQuickItem *m_card = nullptr;
    int m_index = -1;
};
