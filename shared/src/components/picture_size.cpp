// SPDX-License-Identifier: MIT
#include "picture_size.h"

#include <QImageReader>

#include <algorithm>
#include <mutex>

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

QSize decoded(QSize reported, const QByteArray &bytes)
{
    if (!reported.isValid() || bytes.size() < 13 || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
        return reported;
    const auto u16 = [&bytes](qsizetype at) { return int(quint8(bytes[at])) | int(quint8(bytes[at + 1])) << 8; };
    const QSize screen(u16(6), u16(8));
    // Past the global colour table and any extensions to the first image descriptor.
    const int flags = quint8(bytes[10]);
    qsizetype at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    while (at < bytes.size() && bytes[at] == '\x21') {
        at += 2;
        while (at < bytes.size()) {
            const int length = quint8(bytes[at]);
            at += 1 + length;
            if (length == 0)
                break;
        }
    }
    if (at + 9 > bytes.size() || bytes[at] != '\x2c')
        return screen.isEmpty() ? reported : screen;
    // Qt's reader makes its picture the size of the screen and clips every frame to it; a side
    // of the screen it does not believe (0, or ten times a frame of over 16384) is taken from
    // the first frame's extent.
    const int left = u16(at + 1), top = u16(at + 3), width = u16(at + 5), height = u16(at + 7);
    const auto side = [](int screenSide, int frameSide, int extent) {
        return screenSide <= 0 || screenSide / 10 > std::max(frameSide, 16384) ? extent : screenSide;
    };
    return QSize(side(screen.width(), width, left + width), side(screen.height(), height, top + height));
}

int allocationLimitMb(QSize size)
{
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    return int(std::min(pixels * 8, maxPixels * 4) / (1024 * 1024)) + 1;
}

void limitAllocations()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(allocationLimitMb(QSize(int(maxPixels), 1))); });
}

bool fitsIn(QSize image, QSize checked)
{
    const auto within
        = [&image](QSize bound) { return image.width() <= bound.width() && image.height() <= bound.height(); };
    return within(checked) || within(checked.transposed());
}

} // namespace PictureSize
