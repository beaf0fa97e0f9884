// SPDX-License-Identifier: MIT
#include "tile_coverage.h"

#include "web_mercator.h"

#include <algorithm>
#include <cmath>

int TileCoverage::tileZoomFor(double zoom)
{
    // Zoom 11.5 takes level 12, whose tiles are then drawn smaller. Beyond 19 the level 19 tiles
    // are drawn enlarged.
    return std::clamp(int(std::lround(zoom)), 0, maxNativeZoom);
}

namespace {
QPointF topLeftWorld(const QSizeF &viewport, const GeoPoint &centre, double zoom)
{
    // A centre that cannot be projected counts as the world's origin; cover rejects invalid
    // centres before it gets here.
    const auto c = WebMercator::project(centre, zoom).value_or(QPointF());
    return c - QPointF(viewport.width() / 2.0, viewport.height() / 2.0);
}
} // namespace

QRectF TileCoverage::tileRect(const TileId &tile, const QSizeF &viewport, const GeoPoint &centre, double zoom)
{
    const QPointF tl = topLeftWorld(viewport, centre, zoom);
    // Each level of difference doubles or halves the drawn size: a tile two levels below the
    // camera zoom is four times as wide as a native one.
    const double size = WebMercator::tileSize * std::exp2(zoom - tile.z);
    const double left = std::round(tile.x * size - tl.x());
    const double top = std::round(tile.y * size - tl.y());
    // Computed from the next tile's left edge rather than from a rounded width, which could leave
    // gaps. Widths may therefore differ by a pixel.
    const double right = std::round((tile.x + 1) * size - tl.x());
    const double bottom = std::round((tile.y + 1) * size - tl.y());
    return QRectF(left, top, right - left, bottom - top);
}

std::vector<TileDraw> TileCoverage::cover(const QSizeF &viewport, const GeoPoint &centre, double zoom)
{
    std::vector<TileDraw> out;
    if (viewport.isEmpty() || !WebMercator::isValid(centre))
        return out;
    const int z = tileZoomFor(zoom);
    const double size = WebMercator::tileSize * std::exp2(zoom - z);
    const QPointF tl = topLeftWorld(viewport, centre, zoom);
    const int count = 1 << z;
    const int x0 = std::max(0, int(std::floor(tl.x() / size)));
    const int y0 = std::max(0, int(std::floor(tl.y() / size)));
    // The small amount taken off keeps out a tile that only begins at the view's edge: with tiles
    // 256 wide, an edge at 512 gives column 1, not 2. Columns stop at the world's edge and do not
    // wrap.
    const int x1 = std::min(count - 1, int(std::floor((tl.x() + viewport.width() - 1e-9) / size)));
    const int y1 = std::min(count - 1, int(std::floor((tl.y() + viewport.height() - 1e-9) / size)));
    if (x1 < x0 || y1 < y0)
        return out;
    out.reserve(size_t(x1 - x0 + 1) * size_t(y1 - y0 + 1));
    // Centre tiles first, so they are requested first.
    const double cx = (tl.x() + viewport.width() / 2.0) / size - 0.5;
    // Half a tile is taken off because an index names a tile's top edge: a view centred at 3.5
    // tiles compares as 3, the tile it is in the middle of.
    const double cy = (tl.y() + viewport.height() / 2.0) / size - 0.5;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            out.push_back({TileId{z, x, y}, tileRect({z, x, y}, viewport, centre, zoom)});
    // Being stable, the sort keeps equally distant tiles in row order, so the same view gives the
    // same request order.
    std::stable_sort(out.begin(), out.end(), [&](const TileDraw &a, const TileDraw &b) {
        return std::hypot(a.id.x - cx, a.id.y - cy) < std::hypot(b.id.x - cx, b.id.y - cy);
    });
    return out;
}
