// SPDX-License-Identifier: MIT
#include "rounded_picture.h"

#include "picture_format.h"
#include "picture_size.h"

#include <QColorSpace>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QRegularExpression>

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
        QImageReader reader(file);
        PictureFormat::pin(reader);
        // The size the reader will really make (a GIF's screen); its header within the first bytes.
        QIODevice *device = reader.device();
        const QSize own
            = PictureSize::decoded(reader.size(), device && device->isOpen() ? device->peek(1 << 16) : QByteArray());
        const bool readerScales = reader.supportsOption(QImageIOHandler::ScaledSize);
        std::optional<QSize> target;
        if (shape) {
            reader.setAutoTransform(true);
            target = PictureSize::toCover(own, requestedSize, readerScales);
        } else {
            // As Qt Quick reads a picture from a file itself, which enlarges one to fill or fit
            // the asked size: only within the cap, and never a picture of absurd proportions.
            if (options.autoTransform() != QQuickImageProviderOptions::UsePluginDefaultTransform)
                reader.setAutoTransform(options.autoTransform() == QQuickImageProviderOptions::ApplyTransform);
            const QSize scaled = loadSize(own, requestedSize, reader.format(), options);
            const QSize wanted = scaled.isValid() && !scaled.isEmpty() ? scaled : own;
            if (!PictureSize::plausible(own))
                target = std::nullopt;
            else if (PictureSize::withinCap(wanted) && (PictureSize::withinCap(own) || (readerScales && wanted != own)))
                target = wanted;
            else if (PictureSize::withinCap(own)) // too large once filled: at its own size
                target = own;
        }
        if (target) {
            if (*target != own)
                reader.setScaledSize(*target);
            picture = reader.read();
            if (!PictureSize::fitsIn(picture.size(), target->expandedTo(own)))
                picture = QImage();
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
    if (!path.contains(QLatin1Char('.')) || !raster.contains(suffix))
        return url;
    return QUrl(QStringLiteral("image://") + QLatin1String(providerId) + QLatin1Char('/')
                + QString::fromLatin1(QUrl::toPercentEncoding(url.toString(QUrl::FullyEncoded))));
}

} // namespace RoundedPicture
