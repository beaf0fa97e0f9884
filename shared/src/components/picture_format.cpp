// SPDX-License-Identifier: MIT
#include "picture_format.h"

#include "helpers/application_end.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QIODevice>
#include <QImageReader>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace PictureFormat {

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
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!pinShown(reader))
        return {};
    return reader.read();
}

namespace {

class Decoders : public QThreadPool {
public:
    Decoders() { setMaxThreadCount(2); }
};

} // namespace

QThreadPool &decoders()
{
    // Its threads end (after the decodes under way) with the application object, not after it.
    static QPointer<Decoders> pool;
    if (!pool)
        pool = ApplicationEnd::owned(new Decoders);
    return *pool;
}

void decodeOffThread(QObject *context, std::function<QImage()> work, std::function<void(const QImage &)> done)
{
    auto promise = std::make_shared<QPromise<QImage>>();
    auto *watcher = new QFutureWatcher<QImage>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        const QImage image = watcher->future().resultCount() > 0 ? watcher->result() : QImage();
        watcher->deleteLater();
        done(image);
    });
    watcher->setFuture(promise->future());
    promise->start();
    decoders().start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
}

} // namespace PictureFormat
