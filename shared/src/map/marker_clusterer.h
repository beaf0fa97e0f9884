// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>

#include <vector>

struct MarkerCluster {
    QPointF seed; // position of the first member; later members join within the radius of it
    QPointF mean; // average position of the members, where the cluster is drawn
    std::vector<int> members; // indexes into the input, in input order
};

// Pixel-radius clustering: points are taken in order; each joins the nearest existing
// cluster whose seed lies within the radius (ties: the older cluster), else seeds a new one.
class MarkerClusterer {
public:
    static constexpr double defaultRadius = 60.0;
    static constexpr double noClusteringFromZoom = 20.0;

    // Grid-bucketed: each point looks only at the 3x3 cells around it.
    static std::vector<MarkerCluster> cluster(const std::vector<QPointF> &points, double radius = defaultRadius);
    // Same result by scanning every cluster for every point; for checks and comparison.
    static std::vector<MarkerCluster> clusterPairwise(const std::vector<QPointF> &points,
                                                      double radius = defaultRadius);
    // One cluster per point, as used from zoom 20 on.
    static std::vector<MarkerCluster> singles(const std::vector<QPointF> &points);
};
