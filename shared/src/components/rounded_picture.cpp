// SPDX-License-Identifier: MIT
#include "rounded_picture.h"

#include "picture_decode.h"
#include "picture_decoder_pool.h"
#include "picture_format.h"
#include "picture_size.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QRegularExpression>

#include <functional>

namespace RoundedPicture {

std::optional<Shape> takeShape(QString &id)
{
    static const QRegularExpression prefix(QStringLiteral("^rounded/([0-9]{1,3})(t?)/"));
    const QRegularExpressionMatch m = prefix.match(id);
    if (!m.hasMatch())
        return std::nullopt;
    const int permille = m.captured(1).toInt();
    if (permille > 500)
        return std::nullopt;
    id = id.mid(m.capturedLength(0));
    return Shape{permille, !m.captured(2).isEmpty()};
}

QImage cut(const QImage &picture, QSize size, const Shape &shape)
{
    if (picture.isNull())
        return picture;
    if (!size.isValid() || size.isEmpty())
        size = picture.size();
    // Drawn at the view's size, never more than the cap.
    if (!PictureSize::withinCap(size))
        return {};
    // Filled and centred, as a cropping fill mode shows it: the part of the picture the view
    // shows is cut out first and only that part scaled, never the whole picture (a thin one
    // would grow to its length times the view's side).
    const QSize part = size.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QRect shown(QPoint((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2), part);
    // The part is read where it lies, not copied: only the scaled result is new.
    const QImage crop = picture.depth() >= 8 && picture.colorCount() == 0
        ? QImage(picture.constScanLine(shown.y()) + qsizetype(shown.x()) * (picture.depth() / 8), shown.width(),
                 shown.height(), picture.bytesPerLine(), picture.format())
        : picture.copy(shown);
    const QImage filled = crop.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const qreal r = qMin(size.width(), size.height()) * shape.permille / 1000.0;
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), r, r);
    if (shape.topOnly) // the lower half square again
        path = path.united([&] {
            QPainterPath lower;
            lower.addRect(QRectF(0, size.height() / 2.0, size.width(), size.height() / 2.0));
            return lower;
        }());
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(filled));
    painter.drawPath(path);
    return out;
}

namespace {

struct PictureTarget {
    QSize own;
    std::optional<QSize> target;
    int autoTransform = -1; // the plug-in's default
};

// The size a local picture is read at, from its header: for a shape, covering the view; else as
// Qt Quick reads a picture from a file itself.
PictureTarget targetFor(QImageReader &reader, bool shaped, const QSize &requestedSize,
                        const QQuickImageProviderOptions &options,
                        const std::function<QSize(QSize own, const QByteArray &format)> &loadSize)
{
    PictureTarget out;
    // The size the reader will really make (a GIF's screen); its header within the first bytes.
    QIODevice *device = reader.device();
    out.own = PictureSize::decoded(reader.size(), device && device->isOpen() ? device->peek(1 << 16) : QByteArray());
    const bool readerScales = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (shaped) {
        out.autoTransform = 1;
        reader.setAutoTransform(true);
        out.target = PictureSize::toCover(out.own, requestedSize, readerScales);
        return out;
    }
    // As Qt Quick reads a picture from a file itself, which enlarges one to fill or fit the asked
    // size: only within the cap, and never a picture of absurd proportions.
    if (options.autoTransform() != QQuickImageProviderOptions::UsePluginDefaultTransform) {
        out.autoTransform = options.autoTransform() == QQuickImageProviderOptions::ApplyTransform ? 1 : 0;
        reader.setAutoTransform(out.autoTransform == 1);
    }
    const QSize scaled = loadSize(out.own, reader.format());
    const QSize wanted = scaled.isValid() && !scaled.isEmpty() ? scaled : out.own;
    if (!PictureSize::plausible(out.own))
        out.target = std::nullopt;
    else if (PictureSize::withinCap(wanted) && (PictureSize::withinCap(out.own) || (readerScales && wanted != out.own)))
        out.target = wanted;
    else if (PictureSize::withinCap(out.own)) // too large once filled: at its own size
        out.target = out.own;
    return out;
}

class LocalPictureRouter final : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        return type == UrlString ? LocalProvider::routed(url) : url;
    }
};

} // namespace

LocalProvider::LocalProvider() : QQuickImageProviderWithOptions(QQuickImageProvider::Image)
{
    PictureSize::limitAllocations();
    // Made on this thread, which the application ends; its processes start with the first picture.
    PictureDecoderPool::shared();
}

QImage LocalProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize,
                                   const QQuickImageProviderOptions &options)
{
    QString rest = id;
    const std::optional<Shape> shape = takeShape(rest);
    const QUrl url(QUrl::fromPercentEncoding(rest.toUtf8()));
    QString file;
    if (url.scheme() == QLatin1String("qrc"))
        file = QLatin1Char(':') + url.path();
    else if (url.isLocalFile())
        file = url.toLocalFile();
    QImage picture;
    if (!file.isEmpty()) {
        // A file of the user's is outside input (saved from anywhere): read here for its header
        // only, decoded in a decoder process. The client's own files are decoded here.
        const bool own = url.scheme() == QLatin1String("qrc");
        QFile source(file);
        QByteArray bytes;
        if (!own && source.open(QIODevice::ReadOnly))
            bytes = source.read(PictureDecode::maxInputBytes + 1);
        QBuffer buffer(&bytes);
        QImageReader reader;
        if (own) {
            reader.setFileName(file);
        } else if (bytes.size() <= PictureDecode::maxInputBytes) {
            buffer.open(QIODevice::ReadOnly);
            reader.setDevice(&buffer);
        }
        PictureFormat::pin(reader);
        const PictureTarget chosen
            = targetFor(reader, shape.has_value(), requestedSize, options, [&](QSize own, const QByteArray &format) {
                  return loadSize(own, requestedSize, format, options);
              });
        if (chosen.target && own) {
            if (*chosen.target != chosen.own)
                reader.setScaledSize(*chosen.target);
            picture = reader.read();
            if (!PictureSize::fitsIn(picture.size(), chosen.target->expandedTo(chosen.own)))
                picture = QImage();
        } else if (chosen.target) {
            PictureDecode::Request request;
            request.mode = PictureDecode::Request::Mode::Exact;
            request.target = *chosen.target;
            request.checked = chosen.target->expandedTo(chosen.own);
            request.autoTransform = chosen.autoTransform;
            picture = PictureDecoderPool::shared().decode(bytes, request);
        }
    }
    if (shape) {
        picture = cut(picture, requestedSize, *shape);
    } else if (!picture.isNull() && options.targetColorSpace().isValid()) {
        if (picture.colorSpace().isValid())
            picture.convertToColorSpace(options.targetColorSpace());
        else
            picture.setColorSpace(options.targetColorSpace());
    }
    if (size)
        *size = picture.size();
    return picture;
}

void LocalProvider::install(QQmlEngine *engine)
{
    engine->addImageProvider(QLatin1String(providerId), new LocalProvider);
    static LocalPictureRouter router; // holds nothing; outlives every engine
    engine->addUrlInterceptor(&router);
}

QUrl LocalProvider::routed(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc") && !url.isLocalFile())
        return url;
    const QString path = url.path();
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    static const QStringList raster{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                    QStringLiteral("webp")};
    // A user's file of any picture format the file dialogs offer goes to a decoder too (shown
    // still: no animation reads a user's file).
    static const QStringList usersToo{QStringLiteral("gif"),  QStringLiteral("bmp"),  QStringLiteral("tif"),
                                      QStringLiteral("tiff"), QStringLiteral("apng"), QStringLiteral("heic")};
    if (!path.contains(QLatin1Char('.'))
        || !(raster.contains(suffix) || (url.isLocalFile() && usersToo.contains(suffix))))
        return url;
    return QUrl(QStringLiteral("image://") + QLatin1String(providerId) + QLatin1Char('/')
                + QString::fromLatin1(QUrl::toPercentEncoding(url.toString(QUrl::FullyEncoded))));
}

} // namespace RoundedPicture
