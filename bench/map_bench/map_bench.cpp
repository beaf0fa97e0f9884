// SPDX-License-Identifier: MIT
// Clustering 20,000 map points at 60 px, grid-bucketed against pairwise, in one run.
// Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only=true for medians.
#include "map/marker_clusterer.h"
#include "map/web_mercator.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Points spread over a city-sized area around Algiers, projected at a city zoom, with
// some dense spots as real pins have.
std::vector<QPointF> cityPoints(int n, double zoom)
{
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> lat(36.60, 36.95), lng(2.80, 3.40);
    std::normal_distribution<double> spot(0.0, 0.004);
    std::vector<QPointF> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        GeoPoint g{lat(rng), lng(rng)};
        if (i % 3 == 0)
            g = {36.78287 + spot(rng), 3.06879 + spot(rng)};
        out.push_back(*WebMercator::project(g, zoom));
    }
    return out;
}

void BM_ClusterGrid(benchmark::State &state)
{
    const auto pts = cityPoints(int(state.range(0)), double(state.range(1)));
    size_t clusters = 0;
    for (auto _ : state) {
        auto c = MarkerClusterer::cluster(pts, 60);
        clusters = c.size();
        benchmark::DoNotOptimize(c.data());
    }
    state.counters["clusters"] = double(clusters);
}

void BM_ClusterPairwise(benchmark::State &state)
{
    const auto pts = cityPoints(int(state.range(0)), double(state.range(1)));
    size_t clusters = 0;
    for (auto _ : state) {
        auto c = MarkerClusterer::clusterPairwise(pts, 60);
        clusters = c.size();
        benchmark::DoNotOptimize(c.data());
    }
    state.counters["clusters"] = double(clusters);
}

} // namespace

// Zoom 11 (the start zoom) and 15 (a street view: far more clusters for the naive scan).
BENCHMARK(BM_ClusterGrid)->Args({20000, 11})->Args({20000, 15})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClusterPairwise)->Args({20000, 11})->Args({20000, 15})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
