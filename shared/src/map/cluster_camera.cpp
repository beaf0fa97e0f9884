// SPDX-License-Identifier: MIT
#include "cluster_camera.h"

#include "web_mercator.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

// Boxes the pins in zoom 0 world pixels, unprojects the middle of the box as the centre and takes
// the largest zoom at which both sides fit. Pins that do not project are skipped; with none left,
// the zoom stays as it was.
ClusterCamera ClusterCamera::forPins(const std::vector<GeoPoint> &pins, QSizeF view, double zoom, double maxZoom,
                                     double margin)
{
    // The box in world pixels at zoom 0, where one zoom step doubles every distance.
    double left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    for (const GeoPoint &pin : pins) {
        const auto world = WebMercator::project(pin, 0);
        if (!world)
            continue;
        if (!any) {
            left = right = world->x();
            top = bottom = world->y();
            any = true;
            continue;
        }
        left = std::min(left, world->x());
        right = std::max(right, world->x());
        top = std::min(top, world->y());
        bottom = std::max(bottom, world->y());
    }
    // Normally one step in, but stopped at maxZoom; a `zoom` already beyond maxZoom is kept, so
    // the camera never moves out.
    const double closer = std::min(zoom + 1, std::max(zoom, maxZoom));
    if (!any)
        return {{}, zoom};
    const GeoPoint center = WebMercator::unproject(QPointF((left + right) / 2, (top + bottom) / 2), 0);

    // At least 1, so the logarithm stays defined in a tiny view. A width of 400 with margin 72
    // leaves 256; a box 1 wide then fits at zoom 8.
    const double room = std::max(1.0, view.width() - 2 * margin);
    const double roomHigh = std::max(1.0, view.height() - 2 * margin);
    const double wide = right - left;
    const double high = bottom - top;
    double fit = maxZoom;
    if (wide > 0)
        fit = std::min(fit, std::log2(room / wide));
    if (high > 0)
        fit = std::min(fit, std::log2(roomHigh / high));
    return {center, std::clamp(fit, closer, std::max(closer, maxZoom))};
}
