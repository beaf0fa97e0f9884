// SPDX-License-Identifier: MIT
#pragma once

#include "geo_point.h"

#include <QHashFunctions>
#include <QRectF>
#include <QSizeF>

#include <vector>

struct TileId {
    int z = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const TileId &, const TileId &) = default;
    // The tile of a lower zoom that contains this one.
    TileId ancestor(int levels) const { return {z - levels, x >> levels, y >> levels}; }
};

inline size_t qHash(const TileId &t, size_t seed = 0)
{
    return qHashMulti(seed, t.z, t.x, t.y);
}

struct TileDraw {
    TileId id;
    QRectF rect; // in viewport pixels, edges rounded so neighbours share them
};

// Which raster tiles cover a viewport, and where they go on screen.
class TileCoverage {
public:
    static constexpr int maxNativeZoom = 19;

    // Native tile zoom used for a camera zoom: the nearest level, at most 19.
    static int tileZoomFor(double zoom);
    // Tiles inside the world that intersect the viewport centred on `centre`.
    static std::vector<TileDraw> cover(const QSizeF &viewport, const GeoPoint &centre, double zoom);
    // Screen rectangle of any tile (also of another zoom level) for the same camera.
    static QRectF tileRect(const TileId &tile, const QSizeF &viewport, const GeoPoint &centre, double zoom);
};
