// SPDX-License-Identifier: MIT
#include "tile_renderer.h"

#include "routes_common.h"

#include <QCache>
#include <QImage>
#include <QPainter>

namespace testbackend {

// Paints a map tile for the given coordinates and hands back its PNG bytes, keeping finished tiles
// in a cache shared by all calls so a repeated one isn't painted again.
QByteArray renderTile(int z, int x, int y)
{
    // Entries go in at the default cost of 1, so 512 counts tiles, not bytes.
    static QCache<QString, QByteArray> cache(512);
    const QString key = QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y);
    if (const QByteArray *hit = cache.object(key))
        return *hit;

    QImage image(256, 256, QImage::Format_RGB32);
    // Alternate two soft tones so tile edges are visible while panning.
    image.fill(((x + y) % 2) ? QColor(0xf2, 0xef, 0xe9) : QColor(0xee, 0xeb, 0xe4));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xd9, 0xd4, 0xca), 1));
    for (int i = 32; i < 256; i += 32) {
        p.drawLine(i, 0, i, 255);
        p.drawLine(0, i, 255, i);
    }
    p.setPen(QPen(QColor(0xb8, 0xc4, 0xd6), 2));
    p.drawRect(0, 0, 255, 255);
    QFont font = p.font();
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(QColor(0x7a, 0x86, 0x99));
    p.drawText(QRect(0, 0, 256, 256), Qt::AlignCenter, key);
    p.end();

    const QByteArray png = routes::pngBytes(image);
    // The cache owns this heap copy and deletes it on eviction, so callers get the bytes by value.
    cache.insert(key, new QByteArray(png));
    return png;
}

} // namespace testbackend
