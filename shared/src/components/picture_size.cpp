// SPDX-License-Identifier: MIT
#include "picture_size.h"

#include <algorithm>

namespace PictureSize {

bool plausible(QSize own)
{
    if (!own.isValid() || own.isEmpty())
        return false;
    const qint64 longer = std::max(own.width(), own.height());
    const qint64 shorter = std::min(own.width(), own.height());
    return longer <= shorter * maxAspectRatio;
}

bool withinCap(QSize size)
{
    return size.isValid() && qint64(size.width()) * size.height() <= maxPixels;
}

std::optional<QSize> toCover(QSize own, QSize requested, bool readerScales)
{
    if (!plausible(own))
        return std::nullopt;
    QSize target = own;
    if (requested.isValid() && !requested.isEmpty()) {
        // The one factor that covers the view; at 1 or more the picture is shown at its own size.
        const double factor
            = std::max(double(requested.width()) / own.width(), double(requested.height()) / own.height());
        if (factor < 1)
            target = own.scaled(requested, Qt::KeepAspectRatioByExpanding).boundedTo(own).expandedTo(QSize(1, 1));
    }
    if (!withinCap(target))
        return std::nullopt;
    // Past the cap only a reader that scales while it decodes, and only to a smaller size.
    if (!withinCap(own) && (target == own || !readerScales))
        return std::nullopt;
    return target;
}

} // namespace PictureSize
