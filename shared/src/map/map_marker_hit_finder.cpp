// SPDX-License-Identifier: MIT
#include "map_marker_hit_finder.h"

#include <QRectF>

// Tests a point against the shown clusters, then the markers, walking each list from its end so
// that the last drawn wins. A miss returns the default hit, None with index -1.
MarkerHit MapMarkerHitFinder::at(const MarkerScene &scene, const QPointF &pos) const
{
    for (auto it = scene.clusters.rbegin(); it != scene.clusters.rend(); ++it) {
        const QRectF box(it->centre - QPointF(m_clusterSize / 2, m_clusterSize / 2),
                         QSizeF(m_clusterSize, m_clusterSize));
        if (box.contains(pos))
            return {MarkerHit::Cluster, it->clusterIndex};
    }
    for (auto it = scene.markers.rbegin(); it != scene.markers.rend(); ++it) {
        // For an anchor at (100, 100) and a 56 by 60 marker, the box spans x 72 to 128 and y 40 to
        // 100.
        const QRectF box(it->anchor.x() - m_markerWidth / 2, it->anchor.y() - m_markerHeight, m_markerWidth,
                         m_markerHeight);
        if (box.contains(pos))
            return {MarkerHit::Marker, it->index};
    }
    return {};
}
