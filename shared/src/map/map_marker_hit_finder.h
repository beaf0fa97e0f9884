// SPDX-License-Identifier: MIT
#pragma once

#include "map_marker_scene.h"

#include <QPointF>

// What a press on the marker layer lands on.
struct MarkerHit {
    enum Kind { None, Marker, Cluster } kind = None;
    int index = -1; // the marker's index, or the cluster's
    friend bool operator==(const MarkerHit &, const MarkerHit &) = default;
};

// Finds what lies under a point of a shown scene: the topmost cluster whose box (`clusterSize`
// square on its centre) holds it, else the topmost marker whose box (`markerWidth` by
// `markerHeight`, standing on its anchor) holds it. Topmost is drawn last: clusters over markers,
// and of the markers the southernmost.
class MapMarkerHitFinder {
public:
    MapMarkerHitFinder(double markerWidth, double markerHeight, double clusterSize)
        : m_markerWidth(markerWidth), m_markerHeight(markerHeight), m_clusterSize(clusterSize)
    {
    }

    MarkerHit at(const MarkerScene &scene, const QPointF &pos) const;

private:
    double m_markerWidth;
    double m_markerHeight;
    double m_clusterSize;
};
