// SPDX-License-Identifier: MIT
#include "map_marker_clustering.h"

#include "web_mercator.h"

#include <algorithm>
#include <cmath>

// Turns marker positions into what a camera shows. setMarkers() projects the valid points once at
// zoom 0, and both setters only mark the levels stale; lay() rebuilds them, picks a clustering for
// the zoom and scales it to the view. After rest() returns true, another lay() is needed to get
// the exact clusters. bounds() reads the clustering lay() picked last.
void MapMarkerClustering::setMarkers(const std::vector<MapMarker> &markers)
{
    m_geo.clear();
    m_validIndex.clear();
    m_world0.clear();
    m_geo.reserve(markers.size());
    for (size_t i = 0; i < markers.size(); ++i) {
        const GeoPoint &g = markers[i].position;
        m_geo.push_back(g);
        if (WebMercator::isValid(g)) {
            m_validIndex.push_back(int(i));
            m_world0.push_back(*WebMercator::project(g, 0));
        }
    }
    // The clusters of the old points mean nothing for the new ones (bounds()).
    m_clustering.reset();
    m_dirty = true;
}

void MapMarkerClustering::setRadius(double radius, double offZoom)
{
    m_radius = radius;
    m_offZoom = offZoom;
    m_dirty = true;
}

void MapMarkerClustering::lay(const MarkerCamera &camera, const std::vector<int> &lookOf, MarkerScene &scene)
{
    const double zoom = camera.zoom;
    if (m_dirty) {
        m_levels.reset(m_world0, m_radius, m_offZoom);
        m_clustering.reset();
        m_dirty = false;
    }
    // m_zoomMoving still tells of the layouts before this one, so it is updated only below. After
    // a rest at 5, a step to 5.3 takes exact(5.3), and the next to 5.6 takes nearLevel(5.6).
    if (!m_clustering || zoom != m_clustering->zoom)
        m_clustering = m_zoomMoving ? m_levels.nearLevel(zoom) : m_levels.exact(zoom);
    if (zoom != m_laidZoom) {
        m_zoomMoving = m_laidZoom >= 0;
        m_laidZoom = zoom;
    }

    const double scale = std::exp2(zoom);
    // 1 when the clusters were made at this zoom.
    const double clusterScale = std::exp2(zoom - m_clustering->zoom);
    const std::vector<MarkerCluster> &clusters = m_clustering->clusters;
    scene.markers.clear();
    scene.clusters.clear();
    for (size_t ci = 0; ci < clusters.size(); ++ci) {
        const MarkerCluster &c = clusters[ci];
        if (c.members.size() == 1) {
            // Members count projected points, not markers: if the second of three markers is
            // invalid, m_validIndex is {0, 2} and member 1 is marker 2.
            const int index = m_validIndex[size_t(c.members.front())];
            const QPointF p = m_world0[size_t(c.members.front())] * scale - camera.offset;
            if (!camera.view.contains(p))
                continue;
            const int look = size_t(index) < lookOf.size() ? lookOf[size_t(index)] : -1;
            scene.markers.push_back({index, p, look});
            continue;
        }
        // The mean is in pixels at the clustering's own zoom: clusters made at 6 and shown at 5
        // are scaled by 0.5.
        const QPointF p = c.mean * clusterScale - camera.offset;
        // ci counts hidden clusters and single markers too, so that bounds() can look the cluster
        // up by it.
        if (camera.view.contains(p))
            scene.clusters.push_back({int(ci), p, int(c.members.size())});
    }
    // Southern markers over northern ones.
    std::stable_sort(scene.markers.begin(), scene.markers.end(),
                     [](const ShownMarker &a, const ShownMarker &b) { return a.anchor.y() < b.anchor.y(); });
}

bool MapMarkerClustering::rest()
{
    m_zoomMoving = false;
    return m_clustering && m_clustering->zoom != m_laidZoom;
}

QVariantList MapMarkerClustering::bounds(int clusterIndex) const
{
    if (!m_clustering || clusterIndex < 0 || size_t(clusterIndex) >= m_clustering->clusters.size())
        return {};
    // Starts inside out, so the first member sets all four sides; with no members south stays
    // above north and the result is empty.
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
