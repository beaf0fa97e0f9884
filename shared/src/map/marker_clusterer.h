// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>

#include <map>
#include <memory>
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

// The clusterings of one set of points, as a map shows them at any zoom: exactly at a zoom at
// rest, and while the zoom moves the clustering of the nearest whole level, made once per level
// and drawn scaled (a moving zoom would otherwise cluster every point again at every step).
class MarkerClusterLevels {
public:
    // One clustering and the zoom it was made at; seeds and means in pixels at that zoom.
    struct Clustering {
        double zoom = 0;
        std::vector<MarkerCluster> clusters;
    };
    using Shared = std::shared_ptr<const Clustering>;

    // `world0`: the points in world pixels at zoom 0. Clustering stops from `offZoom` on (one
    // cluster per point). Forgets every clustering made.
    void reset(std::vector<QPointF> world0, double radius, double offZoom);
    // The clustering at `zoom` itself: MarkerClusterer::cluster of the points at that zoom.
    Shared exact(double zoom);
    // The clustering of the whole level nearest to `zoom` (levelOf), made the first time it is
    // asked for.
    Shared nearLevel(double zoom);
    static int levelOf(double zoom);
    static constexpr size_t keptLevels = 5;
    // How many clusterings were made since reset().
    int made() const { return m_made; }

private:
    Shared make(double zoom);
    void keep(int level, const Shared &clustering);

    std::vector<QPointF> m_world0;
    double m_radius = MarkerClusterer::defaultRadius;
    double m_offZoom = MarkerClusterer::noClusteringFromZoom;
    std::map<int, Shared> m_levels;
    Shared m_last; // the latest exact one, for a zoom between levels
    int m_made = 0;
};
