// SPDX-License-Identifier: MIT
#include "picture_decode.h"

#include "picture_format.h"
#include "picture_size.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace PictureDecode {

namespace {

// A negative side means "not set" on the wire, where headerOf writes -1 for both. Such a pair
// comes back as an invalid QSize, while 0 by 0 stays valid.
QSize sizeOrInvalid(qint32 width, qint32 height)
{
    return width >= 0 && height >= 0 ? QSize(width, height) : QSize();
}

// The same calls the client made in its own process before pictures went to a decoder, so that
// an honest picture comes out with the same pixels.
QImage decodeToCover(const QByteArray &bytes, const QSize &requested)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!PictureFormat::pinShown(reader))
        return {};
    reader.setAutoTransform(true);
    // The header first: a few kilobytes can announce a picture of any size. The rules run on
    // the size the reader will really make, which for a GIF is not the size it reports.
    const QSize own = PictureSize::decoded(reader.size(), bytes);
    const std::optional<QSize> target
        = PictureSize::toCover(own, requested, reader.supportsOption(QImageIOHandler::ScaledSize));
    if (!target)
        return {};
    PictureSize::limitAllocations();
    if (*target != own)
        reader.setScaledSize(*target);
    const QImage image = reader.read();
    // A reader that made more than what was checked: refused all the same.
    if (!PictureSize::fitsIn(image.size(), *target))
        return {};
    return image;
}

QImage decodeExactly(const QByteArray &bytes, const Request &request)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    PictureFormat::pin(reader);
    // -1 leaves the reader as the plug-in set it; setting false instead would override that
    // default.
    if (request.autoTransform >= 0)
        reader.setAutoTransform(request.autoTransform == 1);
    const QSize own = PictureSize::decoded(reader.size(), bytes);
    const QSize target = request.target.isValid() ? request.target : own;
    if (!PictureSize::withinCap(target))
        return {};
    PictureSize::limitAllocations();
    if (target != own)
        reader.setScaledSize(target);
    const QImage image = reader.read();
    // With no `checked` size the bound is the larger of target and own on each side. A target of
    // 200x100 for an 800x400 picture is thus held to 800x400, which leaves room for a reader that
    // ignores the scaled size.
    const QSize checked = request.checked.isValid() ? request.checked : target.expandedTo(own);
    if (!PictureSize::fitsIn(image.size(), checked))
        return {};
    return image;
}

} // namespace

std::optional<QSize> coverTarget(const QByteArray &bytes, QSize requested)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!PictureFormat::pinShown(reader))
        return std::nullopt;
    // Works from the reported size and the scaling support alone, without read(), so no pixels are
    // made. decodeToCover puts the same question to toCover, and the two must stay alike or the
    // early refusal and the real one would differ.
    return PictureSize::toCover(PictureSize::decoded(reader.size(), bytes), requested,
                                reader.supportsOption(QImageIOHandler::ScaledSize));
}

QRect keptPart(QSize size, int minAspectPermille, int maxAspectPermille)
{
    QRect part(QPoint(0, 0), size);
    // Returned before the division below, which a height of 0 would break.
    if (size.isEmpty())
        return part;
    // Thousandths, rounded down: 300x1000 gives 300. The product is taken in 64 bits because a
    // width times 1000 can overflow an int.
    const qint64 aspect = qint64(size.width()) * 1000 / size.height();
    // Too tall: the width stays and the height is cut evenly at top and bottom. For 300x1000 with
    // a minimum of 750, the height becomes (300000 + 749) / 750 = 400 and the part starts at y =
    // 300.
    if (minAspectPermille > 0 && aspect < minAspectPermille) {
        const int height
            = int(std::max<qint64>(1, (qint64(size.width()) * 1000 + minAspectPermille - 1) / minAspectPermille));
        part = QRect(0, (size.height() - height) / 2, size.width(), height);
    } else if (maxAspectPermille > 0 && aspect > maxAspectPermille) {
        // Too wide: the height stays and the sides are cut. For 1000x200 with a maximum of 2000,
        // the width becomes (400000 + 999) / 1000 = 400 and the part starts at x = 300.
        const int width = int(std::max<qint64>(1, (qint64(size.height()) * maxAspectPermille + 999) / 1000));
        part = QRect((size.width() - width) / 2, 0, width, size.height());
    }
    return part;
}

QImage decode(const QByteArray &bytes, const Request &request)
{
    // Exact returns here, so the aspect bounds and `requested` have no effect on it.
    if (request.mode == Request::Mode::Exact)
        return decodeExactly(bytes, request);
    QImage image = decodeToCover(bytes, request.requested);
    if (image.isNull() || (request.minAspectPermille <= 0 && request.maxAspectPermille <= 0))
        return image;
    const QRect part = keptPart(image.size(), request.minAspectPermille, request.maxAspectPermille);
    // copy() makes an image with lines of its own, so the parts cut away are not counted in its
    // size or sent; an uncut picture skips that copy.
    return part.size() == image.size() ? image : image.copy(part);
}

RequestHeader headerOf(const Request &request, qint64 byteCount)
{
    RequestHeader h;
    h.mode = qint32(request.mode);
    h.requestedWidth = request.requested.isValid() ? request.requested.width() : -1;
    h.requestedHeight = request.requested.isValid() ? request.requested.height() : -1;
    h.targetWidth = request.target.isValid() ? request.target.width() : -1;
    h.targetHeight = request.target.isValid() ? request.target.height() : -1;
    h.checkedWidth = request.checked.isValid() ? request.checked.width() : -1;
    h.checkedHeight = request.checked.isValid() ? request.checked.height() : -1;
    h.autoTransform = request.autoTransform;
    h.minAspectPermille = request.minAspectPermille;
    h.maxAspectPermille = request.maxAspectPermille;
    h.cpuSeconds = request.cpuSeconds;
    h.testHook = request.testHook;
    // A negative count becomes 0; cast straight to unsigned it would turn into a huge length.
    h.byteCount = quint64(std::max<qint64>(0, byteCount));
    return h;
}

Request requestOf(const RequestHeader &h)
{
    Request r;
    // Values off the wire are brought into range instead of refused: an unknown mode becomes
    // Cover, negative aspect bounds become 0 (no bound), and a cpuSeconds of 0 becomes 1. The
    // magic and byteCount are not looked at here and stay the caller's to check.
    r.mode = h.mode == qint32(Request::Mode::Exact) ? Request::Mode::Exact : Request::Mode::Cover;
    r.requested = sizeOrInvalid(h.requestedWidth, h.requestedHeight);
    r.target = sizeOrInvalid(h.targetWidth, h.targetHeight);
    r.checked = sizeOrInvalid(h.checkedWidth, h.checkedHeight);
    r.autoTransform = std::clamp(h.autoTransform, -1, 1);
    r.minAspectPermille = std::max(0, h.minAspectPermille);
    r.maxAspectPermille = std::max(0, h.maxAspectPermille);
    r.cpuSeconds = std::clamp(h.cpuSeconds, 1, 600);
    r.testHook = h.testHook;
    return r;
}

AnswerHeader answerHeaderOf(const QImage &image, QByteArray *colourTableAndProfile)
{
    AnswerHeader h;
    // Cleared before the null test, so a refusal never carries the bytes of an earlier answer; the
    // default header, with width 0, is the refusal itself.
    colourTableAndProfile->clear();
    if (image.isNull())
        return h;
    h.width = image.width();
    h.height = image.height();
    h.format = qint32(image.format());
    h.bytesPerLine = qint32(image.bytesPerLine());
    const QList<QRgb> table = image.colorTable();
    h.colorCount = qint32(table.size());
    colourTableAndProfile->append(reinterpret_cast<const char *>(table.constData()),
                                  qsizetype(table.size()) * qsizetype(sizeof(QRgb)));
    const QByteArray icc = image.colorSpace().isValid() ? image.colorSpace().iccProfile() : QByteArray();
    h.iccBytes = qint32(icc.size());
    colourTableAndProfile->append(icc);
    // Counts whole lines with their padding, as plausibleAnswer expects: bytesPerLine times
    // height.
    h.pixelBytes = quint64(image.sizeInBytes());
    return h;
}

bool plausibleAnswer(const AnswerHeader &h)
{
    if (h.magic != answerMagic || h.width <= 0 || h.height <= 0)
        return false;
    if (h.format <= QImage::Format_Invalid || h.format >= QImage::NImageFormats)
        return false;
    // Both sides are known to be positive here, and the product is taken in 64 bits so that it
    // cannot wrap below the cap. The limits on the table and the profile also bound the buffer the
    // pool allocates from these two counts, so this check must come before that.
    if (qint64(h.width) * h.height > PictureSize::maxPixels || h.colorCount < 0 || h.colorCount > 256 || h.iccBytes < 0
        || h.iccBytes > 4 * 1024 * 1024)
        return false;
    // Qt's own layout for that format and width, so that the pixels land where it reads them.
    const QImage probe(h.width, 1, QImage::Format(h.format));
    return !probe.isNull() && probe.bytesPerLine() == h.bytesPerLine
        && h.pixelBytes == quint64(h.bytesPerLine) * quint64(h.height);
}

QImage imageOf(const AnswerHeader &h, const QByteArray &colourTableAndProfile)
{
    if (!plausibleAnswer(h))
        return {};
    const qsizetype tableBytes = qsizetype(h.colorCount) * qsizetype(sizeof(QRgb));
    // The table comes first and the profile takes all the rest, so the total must match exactly
    // for the split below to be right.
    if (colourTableAndProfile.size() != tableBytes + h.iccBytes)
        return {};
    QImage image(h.width, h.height, QImage::Format(h.format));
    // Null when the allocation fails. The pixels are uninitialised from here until the caller
    // fills them.
    if (image.isNull() || quint64(image.sizeInBytes()) != h.pixelBytes)
        return {};
    if (h.colorCount > 0) {
        QList<QRgb> table(h.colorCount);
        std::memcpy(table.data(), colourTableAndProfile.constData(), size_t(tableBytes));
        image.setColorTable(table);
    }
    if (h.iccBytes > 0)
        image.setColorSpace(QColorSpace::fromIccProfile(colourTableAndProfile.mid(tableBytes)));
    return image;
}

} // namespace PictureDecode
