// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"
#include "map_marker.h"
#include "map_marker_scene.h"
#include "marker_clusterer.h"

#include <QVariantList>

#include <vector>

// The clustering the marker layer shows: the markers' positions, their clusterings by zoom
// (MarkerClusterLevels) and which markers and clusters a camera shows. A zoom at rest, and the
// first step of one, are clustered exactly; the steps that follow while the zoom moves show the
// nearest whole level's clusters, made once per level and scaled, and the zoom is clustered
// exactly again once it rests (rest()).
class MapMarkerClustering {
public:
    // Markers without a valid position are never shown (and never reach the clustering).
    void setMarkers(const std::vector<MapMarker> &markers);
    // Markers within `radius` pixels of a cluster's seed join it; from `offZoom` on, none do.
    void setRadius(double radius, double offZoom);
    // Every marker's position, valid or not, by the model's index.
    const std::vector<GeoPoint> &positions() const { return m_geo; }

    // The single markers and clusters within the camera's view into `scene` (whose vectors are
    // reused); a shown marker takes its look from `lookOf` (by the model's index; -1 past its end).
    void lay(const MarkerCamera &camera, const std::vector<int> &lookOf, MarkerScene &scene);
    // The map's zoom rested: true when what was laid out last must be laid out again, clustered
    // exactly at that zoom.
    bool rest();

    // [south, west, north, east] of the markers of the cluster `clusterIndex` of the latest
    // layout; [] when there is no such cluster.
    QVariantList bounds(int clusterIndex) const;

private:
    std::vector<GeoPoint> m_geo;
    std::vector<int> m_validIndex; // the marker's index of each projected point
    std::vector<QPointF> m_world0; // world pixels at zoom 0
    double m_radius = MarkerClusterer::defaultRadius;
    double m_offZoom = MarkerClusterer::noClusteringFromZoom;
    MarkerClusterLevels m_levels;
    MarkerClusterLevels::Shared m_clustering; // what is shown, scaled to the zoom
    bool m_dirty = true;
    // The zoom of the latest layout, and whether it has moved since the map's zoom last rested.
    double m_laidZoom = -1;
    bool m_zoomMoving = false;
};
