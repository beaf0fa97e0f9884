// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// The picture of a filled, outlined circle centred on (0, 0), over `area` in the circle's own
// pixels (pixel (x, y) covers [x, x + 1) × [y, y + 1)), premultiplied, anti-aliased by each
// pixel's distance from the edges: the fill, then the outline of `borderWidth` centred on the
// radius over it, as a painter draws an ellipse with a brush and a pen. Rows are filled
// directly, so it costs a fill of the area and a few pixels a row at the edges.
QImage circlePicture(const QRect &area, double radius, double borderWidth, const QColor &fill, const QColor &border);
// The same painted into `image`, whose size is the area's (a picture kept from one step to the
// next, or a view of part of one): nothing allocated.
void paintCirclePicture(QImage &image, const QRect &area, double radius, double borderWidth, const QColor &fill,
                        const QColor &border);
