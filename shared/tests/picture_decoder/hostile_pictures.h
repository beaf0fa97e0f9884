// SPDX-License-Identifier: MIT
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QtEndian>

// Small files that claim or unpack to huge pictures: what any user can send in a few bytes.
namespace hostile {

inline QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The offset of the first JPEG marker `marker` (its 0xFF), or -1.
inline qsizetype jpegMarker(const QByteArray &jpeg, quint8 marker)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        if (quint8(jpeg[at + 1]) == marker)
            return at;
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return -1;
}

inline void claimJpegSize(QByteArray &jpeg, QSize size)
{
    for (const quint8 sof : {quint8(0xC0), quint8(0xC2)}) {
        const qsizetype at = jpegMarker(jpeg, sof);
        if (at < 0)
            continue;
        qToBigEndian<quint16>(quint16(size.height()), jpeg.data() + at + 5);
        qToBigEndian<quint16>(quint16(size.width()), jpeg.data() + at + 7);
    }
}

// A colour picture's header written progressive, claiming `size`: the decoder keeps every
// coefficient of the whole picture before it scales anything.
inline QByteArray progressiveJpegClaiming(QSize size)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray jpeg = encoded(image, "jpeg", true);
    claimJpegSize(jpeg, size);
    return jpeg;
}

// A baseline colour picture whose first scan carries only its first component: decoded as a
// multi-scan picture, which keeps the whole picture's coefficients too.
inline QByteArray oneComponentFirstScanJpegClaiming(QSize size)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(40, 200, 40));
    QByteArray jpeg = encoded(image, "jpeg");
    claimJpegSize(jpeg, size);
    const qsizetype sos = jpegMarker(jpeg, 0xDA);
    if (sos < 0 || quint8(jpeg[sos + 4]) != 3)
        return {};
    // Ns 3 -> 1: the first component's selector and tables stay, the other two go.
    QByteArray one = jpeg.left(sos + 2);
    one.append(char(0)).append(char(8)).append(char(1));
    one.append(jpeg.mid(sos + 5, 2)); // component 1
    one.append(jpeg.mid(sos + 11, 3)); // Ss, Se, Ah/Al
    one.append(jpeg.mid(sos + 14));
    return one;
}

// A GIF whose only frame is `frame`, on a logical screen of `screen`, with no pixels in it.
inline QByteArray gifOf(QSize frame, QSize screen)
{
    QByteArray gif("GIF89a");
    const auto put16 = [&gif](int v) {
        gif.append(char(v & 0xFF));
        gif.append(char((v >> 8) & 0xFF));
    };
    put16(screen.width());
    put16(screen.height());
    gif.append(QByteArray::fromHex("800000000000ffffff"));
    gif.append(',');
    put16(0);
    put16(0);
    put16(frame.width());
    put16(frame.height());
    gif.append(QByteArray::fromHex("0002012c003b"));
    return gif;
}

// A small PNG whose header claims `size`.
inline QByteArray claimedPng(QSize size)
{
    QByteArray png = encoded(QImage(4, 4, QImage::Format_RGB32), "png");
    // IHDR's data begins at byte 16; its CRC-32 (over type and data) follows the 13 bytes.
    qToBigEndian<quint32>(quint32(size.width()), png.data() + 16);
    qToBigEndian<quint32>(quint32(size.height()), png.data() + 20);
    quint32 crc = 0xFFFFFFFF;
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    qToBigEndian<quint32>(~crc, png.data() + 29);
    return png;
}

// A PNG of one grey level: deflate packs it about a thousand to one.
inline QByteArray pngBomb(QSize size)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(7);
    return encoded(image, "png");
}

// A run-length BMP of `size` in 8 bits whose only run ends the picture: a few bytes unpack to
// the whole picture's pixels.
inline QByteArray bmpBomb(QSize size)
{
    QByteArray bmp(14 + 40 + 256 * 4, '\0');
    const auto put32 = [&bmp](int at, quint32 v) { qToLittleEndian<quint32>(v, bmp.data() + at); };
    const auto put16 = [&bmp](int at, quint16 v) { qToLittleEndian<quint16>(v, bmp.data() + at); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(10, quint32(bmp.size()));
    put32(14, 40);
    put32(18, quint32(size.width()));
    put32(22, quint32(size.height()));
    put16(26, 1);
    put16(28, 8);
    put32(30, 1); // RLE8
    put32(46, 256);
    bmp.append(QByteArray::fromHex("0001")); // end of the picture
    put32(2, quint32(bmp.size()));
    put32(34, 2);
    return bmp;
}

inline QByteArray webpBomb(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    return encoded(image, "webp");
}

} // namespace hostile
