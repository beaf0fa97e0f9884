// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "web_mercator.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

// The map's camera as the marker layer sees it: a point's world pixels at `zoom` less `offset`
// are its place on the layer.
struct MarkerCamera {
    double zoom = 0;
    QPointF offset; // the layer's top left, in world pixels at `zoom`
    QRectF view; // where a shown marker or cluster may stand: the layer and a marker's size around it

    std::optional<QPointF> toLayer(const GeoPoint &p) const
    {
        const std::optional<QPointF> world = WebMercator::project(p, zoom);
        return world ? std::optional<QPointF>(*world - offset) : std::nullopt;
    }
};

// A drawn marker: its index in the model, its position (bottom centre, layer coordinates) and
// its look (MapMarkerPainter; -1 for none).
struct ShownMarker {
    int index;
    QPointF anchor;
    int look;
};

// A drawn cluster: its index in the clustering (MapMarkerClustering::bounds), its centre and
// how many points it holds.
struct ShownCluster {
    int clusterIndex;
    QPointF centre;
    int count;
};

// What the marker layer shows at one camera, in drawing order: single markers from north to
// south (southern ones over northern ones), then the clusters over them.
struct MarkerScene {
    std::vector<ShownMarker> markers;
    std::vector<ShownCluster> clusters;
};
