// SPDX-License-Identifier: MIT
#include "marker_clusterer.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <unordered_map>

namespace {

// Groups points into clusters around fixed seeds and caches the results per zoom. cluster() and
// clusterPairwise() assign the points in input order and then call this helper, which averages the
// members; a cluster starts with its seed's index, so the divisor is at least one. Means are set
// only at the end because joining is decided by the seed, which does not move as members arrive.
// MarkerClusterLevels scales its zoom 0 points to a zoom, clusters them in make(), and shares the
// immutable results between its level map, its latest exact one and the callers.
void finish(std::vector<MarkerCluster> &clusters, const std::vector<QPointF> &points)
{
    for (auto &c : clusters) {
        double sx = 0, sy = 0;
        for (int i : c.members) {
            sx += points[size_t(i)].x();
            sy += points[size_t(i)].y();
        }
        c.mean = QPointF(sx / double(c.members.size()), sy / double(c.members.size()));
    }
}

double dist2(const QPointF &a, const QPointF &b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

} // namespace

std::vector<MarkerCluster> MarkerClusterer::cluster(const std::vector<QPointF> &points, double radius)
{
    std::vector<MarkerCluster> clusters;
    if (points.empty())
        return clusters;
    // Written as a negation so that a NaN radius also ends here, along with zero and negative
    // ones.
    if (!(radius > 0))
        return singles(points);
    const double r2 = radius * radius;

    // Seeds are bucketed in cells as wide as the radius, so any seed within the radius
    // of a point lies in the point's cell or one of its eight neighbours. Each cell holds
    // a linked list of its clusters (head per cell, next per cluster).
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto &p : points) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    const double gw = std::floor((maxX - minX) / radius) + 1;
    const double gh = std::floor((maxY - minY) / radius) + 1;
    // A flat array is used while the grid is small for the number of points: 100 points allow up
    // to 1424 cells. Widely scattered points would need a huge, mostly empty array, so they go to
    // the hash map. The product stays in doubles, which keeps a vast grid from overflowing an
    // integer before this test.
    const bool flat = gw * gh <= 4.0 * double(points.size()) + 1024.0;
    const int64_t cols = int64_t(gw);

    std::vector<int> flatHead;
    std::unordered_map<int64_t, int> hashHead;
    if (flat)
        flatHead.assign(size_t(gw * gh), -1);
    else
        hashHead.reserve(points.size());
    std::vector<int> next;
    next.reserve(points.size() / 4 + 16);
    clusters.reserve(points.size() / 4 + 16);

    // The two spare columns keep neighbour lookups apart at the edges. With cols = 3 the row
    // stride is 5, so column 3 of row 0 has key 3 and column -1 of row 1 has key 4; a stride of 3
    // would mix them up with real cells.
    auto cellKey = [&](int64_t cx, int64_t cy) { return cy * (cols + 2) + cx; };
    auto headOf = [&](int64_t cx, int64_t cy) -> int {
        if (flat) {
            // Points at the border ask for cells outside the grid, which would index outside the
            // array.
            if (cx < 0 || cy < 0 || cx >= cols || double(cy) >= gh)
                return -1;
            return flatHead[size_t(cy * cols + cx)];
        }
        const auto it = hashHead.find(cellKey(cx, cy));
        return it == hashHead.end() ? -1 : it->second;
    };

    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF &p = points[i];
        const int64_t cx = int64_t((p.x() - minX) / radius);
        const int64_t cy = int64_t((p.y() - minY) / radius);
        int best = -1;
        double bestD = 0;
        for (int64_t dy = -1; dy <= 1; ++dy) {
            for (int64_t dx = -1; dx <= 1; ++dx) {
                for (int c = headOf(cx + dx, cy + dy); c >= 0; c = next[size_t(c)]) {
                    const double d = dist2(p, clusters[size_t(c)].seed);
                    // Cells are visited in grid order and each list runs from newest to oldest, so
                    // an equal distance needs the explicit index test to let the older cluster
                    // win, as clusterPairwise() does.
                    if (d <= r2 && (best < 0 || d < bestD || (d == bestD && c < best))) {
                        best = c;
                        bestD = d;
                    }
                }
            }
        }
        if (best >= 0) {
            clusters[size_t(best)].members.push_back(int(i));
            continue;
        }
        const int id = int(clusters.size());
        clusters.push_back({p, p, {int(i)}});
        if (flat) {
            int &head = flatHead[size_t(cy * cols + cx)];
            // The new cluster goes to the front of its cell's list: the old head becomes its
            // successor. One push per new cluster keeps next parallel to clusters.
            next.push_back(head);
            head = id;
        } else {
            auto [it, inserted] = hashHead.try_emplace(cellKey(cx, cy), id);
            // When the cell is already there, try_emplace leaves its old head in place, so it can
            // be saved as the successor before being replaced.
            next.push_back(inserted ? -1 : it->second);
            it->second = id;
        }
    }
    finish(clusters, points);
    return clusters;
}

std::vector<MarkerCluster> MarkerClusterer::clusterPairwise(const std::vector<QPointF> &points, double radius)
{
    std::vector<MarkerCluster> clusters;
    const double r2 = radius * radius;
    for (size_t i = 0; i < points.size(); ++i) {
        int best = -1;
        double bestD = 0;
        for (size_t c = 0; c < clusters.size(); ++c) {
            const double d = dist2(points[i], clusters[c].seed);
            // Clusters are scanned from oldest to newest, so the strict comparison alone keeps the
            // older one on a tie.
            if (d <= r2 && (best < 0 || d < bestD)) {
                best = int(c);
                bestD = d;
            }
        }
        if (best >= 0)
            clusters[size_t(best)].members.push_back(int(i));
        else
            clusters.push_back({points[i], points[i], {int(i)}});
    }
    finish(clusters, points);
    return clusters;
}

std::vector<MarkerCluster> MarkerClusterer::singles(const std::vector<QPointF> &points)
{
    std::vector<MarkerCluster> out;
    out.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        out.push_back({points[i], points[i], {int(i)}});
    return out;
}

void MarkerClusterLevels::reset(std::vector<QPointF> world0, double radius, double offZoom)
{
    m_world0 = std::move(world0);
    m_radius = radius;
    m_offZoom = offZoom;
    m_levels.clear();
    m_last.reset();
    m_made = 0;
}

int MarkerClusterLevels::levelOf(double zoom)
{
    // Halves round away from zero, so zoom 13.5 belongs to level 14 and 13.4 to level 13.
    return int(std::lround(zoom));
}

MarkerClusterLevels::Shared MarkerClusterLevels::make(double zoom)
{
    // World pixels double with each zoom level: a point at x = 3 at zoom 0 lies at x = 24 at zoom
    // 3.
    const double scale = std::exp2(zoom);
    std::vector<QPointF> pts;
    pts.reserve(m_world0.size());
    for (const QPointF &p : m_world0)
        pts.push_back(p * scale);
    auto made = std::make_shared<Clustering>();
    made->zoom = zoom;
    made->clusters = zoom >= m_offZoom ? MarkerClusterer::singles(pts) : MarkerClusterer::cluster(pts, m_radius);
    ++m_made;
    return made;
}

MarkerClusterLevels::Shared MarkerClusterLevels::exact(double zoom)
{
    if (m_last && m_last->zoom == zoom)
        return m_last;
    const int level = levelOf(zoom);
    const bool whole = double(level) == zoom;
    if (whole) {
        // Reuses what nearLevel() may have made for this level while the zoom was moving.
        if (const auto it = m_levels.find(level); it != m_levels.end())
            return m_last = it->second;
    }
    // A fractional zoom is held only in m_last, so asking for another zoom and coming back
    // clusters the points again.
    m_last = make(zoom);
    // A whole zoom's clustering is that level's too.
    if (whole)
        keep(level, m_last);
    return m_last;
}

MarkerClusterLevels::Shared MarkerClusterLevels::nearLevel(double zoom)
{
    const int level = levelOf(zoom);
    if (const auto it = m_levels.find(level); it != m_levels.end())
        return it->second;
    // Made at the whole level, not at the zoom asked for, so the caller must scale positions from
    // the clustering's own zoom. With clustering off from 20, a zoom of 19.6 already gives single
    // points.
    const Shared made = make(double(level));
    keep(level, made);
    return made;
}

void MarkerClusterLevels::keep(int level, const Shared &clustering)
{
    m_levels[level] = clustering;
    // A few levels about the latest one are kept, not every level a session passed.
    while (m_levels.size() > keptLevels) {
        const auto first = m_levels.begin();
        const auto last = std::prev(m_levels.end());
        // Drops whichever end lies farther from the latest level, the lower one on a tie. With
        // levels 10 to 15 and 15 just added, 10 goes; with 10 just added, 15 goes. Callers still
        // holding the dropped clustering keep it alive through their shared pointer.
        m_levels.erase(level - first->first >= last->first - level ? first : last);
    }
}
