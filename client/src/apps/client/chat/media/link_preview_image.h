// SPDX-License-Identifier: MIT
#pragma once

#include "link_preview_loader.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A preview picture held in memory (never on disk), drawn to cover the item with rounded
// top corners. It follows its loader's picture: QML hands over the loader, not the image,
// since Qt Quick has no type for an image value.
class LinkPreviewImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LinkPreviewLoader *loader READ loader WRITE setLoader NOTIFY loaderChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
public:
    explicit LinkPreviewImage(QQuickItem *parent = nullptr);

    LinkPreviewLoader *loader() const { return m_loader; }
    void setLoader(LinkPreviewLoader *loader);
    QImage image() const { return m_image; }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

signals:
    void loaderChanged();
    void radiusChanged();

private:
    void takeImage();

    QPointer<LinkPreviewLoader> m_loader;
    QImage m_image;
    qreal m_radius = 0;
};
