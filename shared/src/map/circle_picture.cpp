// SPDX-License-Identifier: MIT
#include "circle_picture.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints the circle row by row straight into the image's scan lines. For each row it finds the
// columns the circle can touch, clears those outside, fills the inner run with one ready-made
// colour and computes a blend only for the pixels near the edges. circlePicture() allocates the
// image and hands it to paintCirclePicture(), which does all the drawing. Colours stay
// premultiplied floats until pack() turns them into the image's format.
struct Premultiplied {
    float a, r, g, b;
};

Premultiplied premultiplied(const QColor &c)
{
    const float a = float(c.alphaF());
    return {a, float(c.redF()) * a, float(c.greenF()) * a, float(c.blueF()) * a};
}

// Clamps, then rounds to the nearest byte: 0.5 gives 128.
QRgb pack(const Premultiplied &c)
{
    const auto byte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return qRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

float clamp01(double v)
{
    return float(std::clamp(v, 0.0, 1.0));
}

} // namespace

QImage circlePicture(const QRect &area, double radius, double borderWidth, const QColor &fill, const QColor &border)
{
    // The pixels start uninitialised, so the painting must write each one.
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    paintCirclePicture(image, area, radius, borderWidth, fill, border);
    return image;
}

void paintCirclePicture(QImage &image, const QRect &area, double radius, double borderWidth, const QColor &fill,
                        const QColor &border)
{
    if (image.isNull() || image.size() != area.size())
        return;
    // Written as a negation so that a NaN radius also ends here.
    if (!(radius > 0)) {
        image.fill(Qt::transparent);
        return;
    }

    const bool outlined = borderWidth > 0 && border.alpha() > 0;
    const Premultiplied f = premultiplied(fill.alpha() > 0 ? fill : QColor(Qt::transparent));
    const Premultiplied b = premultiplied(outlined ? border : QColor(Qt::transparent));
    const QRgb solid = pack(f);
    // The outline's band, and the distances within which a pixel is all fill or may be touched.
    const double inner = outlined ? std::max(0.0, radius - borderWidth / 2) : radius;
    // With radius 10 and borderWidth 2, inner is 9 and outer 11; the half pixel of smoothing on
    // either side makes touched 11.5 and plain 8.5.
    const double outer = outlined ? radius + borderWidth / 2 : radius;
    const double touched = std::max(outer, radius) + 0.5;
    const double plain = inner - 0.5;

    const auto pixel = [&](double d) {
        // Coverage falls from 1 to 0 over one pixel: at radius 10 it is 1 at distance 9.5, 0.5 at
        // 10 and 0 at 10.5. The outline's share is the difference of two such ramps, so an outline
        // 0.4 wide covers at most 0.4 of a pixel.
        const float cf = clamp01(radius + 0.5 - d);
        const float cb = outlined ? clamp01(outer + 0.5 - d) - clamp01(inner + 0.5 - d) : 0.0f;
        // The part of the fill that shows through the outline drawn over it.
        const float keep = 1.0f - b.a * cb;
        return pack({b.a * cb + f.a * cf * keep, b.r * cb + f.r * cf * keep, b.g * cb + f.g * cf * keep,
                     b.b * cb + f.b * cf * keep});
    };

    const int width = area.width();
    for (int row = 0; row < area.height(); ++row) {
        const double dy = area.y() + row + 0.5;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        // Also keeps the square root below from getting a negative argument.
        if (std::abs(dy) >= touched) {
            std::fill(line, line + width, 0);
            continue;
        }
        const double reach = std::sqrt(touched * touched - dy * dy);
        // Columns whose centre lies within reach, and within them those wholly inside the fill.
        const int first = std::max(0, int(std::ceil(-reach - 0.5)) - area.x());
        // With touched 11.5, plain 8.5, area.x() -12, width 24 and dy 0.5, columns 1 to 22 are
        // touched and 4 to 19 are plain; edge() blends 1 to 3 and 20 to 22, and 0 and 23 are
        // cleared.
        const int last = std::min(width - 1, int(std::floor(reach - 0.5)) - area.x());
        // An empty plain run placed after `last`, so that the first edge() call covers the whole
        // span and the second nothing.
        int plainFirst = last + 1, plainLast = last;
        if (std::abs(dy) < plain) {
            const double in = std::sqrt(plain * plain - dy * dy);
            plainFirst = std::max(first, int(std::ceil(-in - 0.5)) - area.x());
            plainLast = std::min(last, int(std::floor(in - 0.5)) - area.x());
            // The plain run can miss the area altogether; back to the empty run, or the edge()
            // calls would get wrong bounds.
            if (plainFirst > plainLast)
                plainFirst = last + 1, plainLast = last;
        }
        const auto edge = [&](int from, int to) {
            for (int x = from; x <= to; ++x) {
                const double dx = area.x() + x + 0.5;
                line[x] = pixel(std::sqrt(dx * dx + dy * dy));
            }
        };
        // Every pixel is written once: outside the circle, clear.
        const int clearTo = std::min(width, first);
        std::fill(line, line + clearTo, 0);
        // When the area lies beside the circle, last + 1 can be negative or less than clearTo; the
        // max keeps the fill inside the row.
        std::fill(line + std::max(clearTo, last + 1), line + width, 0);
        edge(first, plainFirst - 1);
        if (plainFirst <= plainLast)
            std::fill(line + plainFirst, line + plainLast + 1, solid);
        edge(plainLast + 1, last);
    }
}
