// SPDX-License-Identifier: MIT
#include "web_mercator.h"

#include <algorithm>
#include <numbers>

// Converts between positions and world pixels, which start at the north-west corner and span
// worldSize() at the given zoom. project() refuses an invalid position, while unproject() clamps
// points beyond the world to its edge.
bool WebMercator::isValid(double latitude, double longitude)
{
    // The negated comparisons also refuse NaN.
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

double WebMercator::clampLatitude(double latitude)
{
    return std::clamp(latitude, -maxLatitude, maxLatitude);
}

double WebMercator::worldSize(double zoom)
{
    return tileSize * std::exp2(zoom);
}

std::optional<QPointF> WebMercator::project(const GeoPoint &p, double zoom)
{
    if (!isValid(p))
        return std::nullopt;
    const double size = worldSize(zoom);
    const double phi = clampLatitude(p.latitude) * std::numbers::pi / 180.0;
    const double x = (p.longitude + 180.0) / 360.0 * size;
    // y grows southwards: at the equator the logarithm is 0, giving half the size. The clamped
    // latitude keeps tan and 1/cos from blowing up at the poles.
    const double y = (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / std::numbers::pi) / 2.0 * size;
    return QPointF(x, y);
}

GeoPoint WebMercator::unproject(const QPointF &world, double zoom)
{
    const double size = worldSize(zoom);
    const double lng = std::clamp(world.x() / size * 360.0 - 180.0, -180.0, 180.0);
    const double n = std::numbers::pi * (1.0 - 2.0 * world.y() / size);
    const double lat = clampLatitude(std::atan(std::sinh(n)) * 180.0 / std::numbers::pi);
    return {lat, lng};
}

double WebMercator::metersPerPixel(double latitude, double zoom)
{
    const double phi = clampLatitude(latitude) * std::numbers::pi / 180.0;
    // The cosine shrinks the ground covered: at 60 degrees a pixel spans half of what it does at
    // the equator.
    return std::cos(phi) * 2.0 * std::numbers::pi * earthRadius / worldSize(zoom);
}
