// SPDX-License-Identifier: MIT
#include "picture_format.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>

namespace PictureFormat {

// Matches a picture's leading bytes against five signatures and fixes a QImageReader to the format
// found, so content decides the decoder. Both pinning functions peek through announcedFormat(),
// which opens the device if needed; they differ when nothing matches: pin() keeps the reader's
// settings, pinShown() makes its reads fail, and read() returns a null image.
QByteArray announcedBy(QIODevice *device)
{
    return device ? announcedBy(device->peek(12)) : QByteArray();
}

QByteArray announcedBy(const QByteArray &head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (head.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    // RIFF also opens other containers such as WAV, so bytes 8 to 11 must match too, hence the
    // 12-byte peek.
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("webp");
    if (head.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    return {};
}

namespace {

QByteArray announcedFormat(QImageReader &reader)
{
    QIODevice *device = reader.device();
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return {};
    return announcedBy(device);
}

} // namespace

void pin(QImageReader &reader)
{
    const QByteArray format = announcedFormat(reader);
    if (format.isEmpty())
        return;
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

bool pinShown(QImageReader &reader)
{
    const QByteArray format = announcedFormat(reader);
    // With detection off, a format no handler has makes every read fail: no plug-in is asked.
    reader.setFormat(format.isEmpty() ? QByteArrayLiteral("refused") : format);
    reader.setAutoDetectImageFormat(false);
    return !format.isEmpty();
}

QImage read(const QByteArray &bytes)
{
    // Declared before the reader, which keeps a pointer to it, so it is destroyed after the
    // reader.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!pinShown(reader))
        return {};
    return reader.read();
}

} // namespace PictureFormat
