// SPDX-License-Identifier: MIT
#include "upload_image.h"

#include "components/picture_decoder_pool.h"
#include "components/picture_format.h"

#include <QBuffer>
#include <QCoro/QCoroSignal>
#include <QFile>
#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QImageWriter>
#include <QPromise>
#include <QThreadPool>

#include <cstring>

#include <exception>
#include <memory>

namespace {

const char *reasonText(UploadImage::Refusal why)
{
    switch (why) {
    case UploadImage::Refusal::unreadable:
        return "the picture cannot be read";
    case UploadImage::Refusal::notAnImage:
        return "the file is not a picture";
    case UploadImage::Refusal::tooLarge:
        return "the picture is larger than 10 MiB";
    }
    return "the picture cannot be read";
}

struct Prepared {
    MultipartFile file;
    std::exception_ptr error;
};

} // namespace

UploadImage::Error::Error(Refusal why) : std::runtime_error(reasonText(why)), m_why(why) {}

MultipartFile UploadImage::prepare(const QByteArray &bytes)
{
    if (bytes.size() > maxBytes)
        throw Error(Refusal::tooLarge);
    // A file the user picked may come from anyone: decoded in a decoder process, at its own
    // size, with its EXIF orientation applied before the EXIF block is left behind.
    PictureDecode::Request request;
    request.mode = PictureDecode::Request::Mode::Exact;
    request.autoTransform = 1;
    const QImage decoded = PictureDecoderPool::shared().decode(bytes, request);
    if (decoded.isNull())
        throw Error(Refusal::notAnImage);
    // Only the pixels: a fresh image carries no text chunks, no EXIF and no colour profile tag.
    const bool alpha = decoded.hasAlphaChannel();
    const QImage pixels = decoded.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage clean(pixels.width(), pixels.height(), pixels.format());
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(clean.scanLine(y), pixels.constScanLine(y), size_t(pixels.bytesPerLine()));

    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, alpha ? "png" : "jpeg");
    if (!alpha)
        writer.setQuality(90);
    if (!writer.write(clean))
        throw Error(Refusal::unreadable);
    if (out.size() > maxBytes)
        throw Error(Refusal::tooLarge);
    MultipartFile file;
    file.fileName = alpha ? QStringLiteral("photo.png") : QStringLiteral("photo.jpg");
    file.contentType = alpha ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
    file.bytes = std::move(out);
    return file;
}

MultipartFile UploadImage::prepareFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Refusal::unreadable);
    if (file.size() > maxBytes)
        throw Error(Refusal::tooLarge);
    // Read one byte past the cap: a file that grew meanwhile is still refused.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw Error(Refusal::unreadable);
    return prepare(bytes);
}

QCoro::Task<MultipartFile> UploadImage::load(QString path)
{
    auto promise = std::make_shared<QPromise<Prepared>>();
    // Watched before the work starts, and its end awaited as the watcher's signal: a small file
    // is often prepared before an await of the future would be set up, which then did not
    // suspend, and the caller heard of the end before its start had returned.
    QFutureWatcher<Prepared> watcher;
    watcher.setFuture(promise->future());
    promise->start();
    // On the decoding threads, which the application ends after the decoder processes.
    PictureFormat::decoders().start([promise, path] {
        Prepared prepared;
        try {
            prepared.file = prepareFile(path);
        } catch (...) {
            prepared.error = std::current_exception();
        }
        promise->addResult(prepared);
        promise->finish();
    });
    co_await qCoro(&watcher, &QFutureWatcherBase::finished);
    Prepared result = watcher.result();
    if (result.error)
        std::rethrow_exception(result.error);
    co_return std::move(result.file);
}
