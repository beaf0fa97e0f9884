// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRegion>

#include <cstdlib>

// The points where `with` and `without` differ (more than rounding), outside `allowed`.
inline int differencesOutside(const QImage &with, const QImage &without, const QRegion &allowed)
{
    int n = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            const bool differ = std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2
                || std::abs(qBlue(a) - qBlue(b)) > 2;
            n += differ && !allowed.contains(QPoint(x, y));
        }
    }
    return n;
}
