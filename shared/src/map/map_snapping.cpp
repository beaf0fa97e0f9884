// SPDX-License-Identifier: MIT
#include "map_snapping.h"

#include <QLocale>

#include <cmath>

// Rounds coordinates to whole grid steps and compares centres by their snapped doubles; exact
// equality works there because the same step count gives the same product.
double MapSnapping::snap(double value)
{
    return std::round(value / step) * step;
}

GeoPoint MapSnapping::snap(const GeoPoint &p)
{
    return {snap(p.latitude), snap(p.longitude)};
}

bool MapSnapping::sameSnappedCenter(const GeoPoint &a, const GeoPoint &b)
{
    return snap(a.latitude) == snap(b.latitude) && snap(a.longitude) == snap(b.longitude);
}

QString MapSnapping::decimalText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
