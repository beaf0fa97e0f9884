// SPDX-License-Identifier: MIT
#include "link_preview_image.h"

#include <QPainter>
#include <QPainterPath>

// Paints the loader's picture over the whole item, cropped at the centre and rounded at the top.
// The loader's change signal leads to takeImage(), which keeps a copy and schedules a repaint;
// paint() reads just that copy and the radius, and draws nothing without a picture or an area.
LinkPreviewImage::LinkPreviewImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void LinkPreviewImage::setLoader(LinkPreviewLoader *loader)
{
    if (loader == m_loader)
        return;
    // Without this the previous loader's changes would still trigger takeImage().
    if (m_loader)
        disconnect(m_loader, nullptr, this, nullptr);
    m_loader = loader;
    if (loader)
        connect(loader, &LinkPreviewLoader::changed, this, &LinkPreviewImage::takeImage);
    emit loaderChanged();
    // The new loader may already hold a picture and emit nothing more; a null loader clears the
    // old one.
    takeImage();
}

void LinkPreviewImage::takeImage()
{
    const QImage image = m_loader ? m_loader->image() : QImage();
    if (image == m_image)
        return;
    m_image = image;
    update();
}

void LinkPreviewImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void LinkPreviewImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, width(), height());
    QPainterPath clip;
    // Rounded on top only: the text of the card follows below.
    clip.moveTo(0, height());
    clip.lineTo(0, m_radius);
    clip.arcTo(QRectF(0, 0, 2 * m_radius, 2 * m_radius), 180, -90);
    clip.lineTo(width() - m_radius, 0);
    clip.arcTo(QRectF(width() - 2 * m_radius, 0, 2 * m_radius, 2 * m_radius), 90, -90);
    clip.lineTo(width(), height());
    clip.closeSubpath();
    painter->setClipPath(clip);
    // A 400x200 picture in a 100x100 item becomes 200x100 at x = -50, and the clip cuts 50 from
    // either side.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled.width(),
                        scaled.height());
    painter->drawImage(target, m_image);
}
