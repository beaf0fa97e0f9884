// SPDX-License-Identifier: MIT
#include "rounded_picture.h"

#include "picture_format.h"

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
    // Filled and centred, as a cropping fill mode shows it.
    const QSize scaled = picture.size().scaled(size, Qt::KeepAspectRatioByExpanding);
    const QImage filled = picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                                    size.width(), size.height());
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

LocalProvider::LocalProvider() : QQuickImageProviderWithOptions(QQuickImageProvider::Image) {}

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
        if (shape) {
            reader.setAutoTransform(true);
            if (requestedSize.isValid() && !requestedSize.isEmpty()) {
                const QSize own = reader.size();
                if (own.isValid() && (own.width() > requestedSize.width() || own.height() > requestedSize.height()))
                    reader.setScaledSize(own.scaled(requestedSize, Qt::KeepAspectRatioByExpanding));
            }
        } else {
            // As Qt Quick reads a picture from a file itself.
            if (options.autoTransform() != QQuickImageProviderOptions::UsePluginDefaultTransform)
                reader.setAutoTransform(options.autoTransform() == QQuickImageProviderOptions::ApplyTransform);
            const QSize scaled = loadSize(reader.size(), requestedSize, reader.format(), options);
            if (scaled.isValid())
                reader.setScaledSize(scaled);
        }
        picture = reader.read();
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
