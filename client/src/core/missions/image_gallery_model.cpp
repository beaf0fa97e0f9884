// SPDX-License-Identifier: MIT
#include "image_gallery_model.h"

#include "sheet_gallery_rules.h"

// Keeps the picture list, the requested start and the current index consistent, leaving the index
// arithmetic to the missionpanel functions. The requested start is stored unbounded and applied
// again with each new list, so QML may set pictures and startIndex in either order: start 3 gives
// 0 while the list is empty and 3 once five pictures arrive.
void ImageGalleryModel::setPictures(const QStringList &pictures)
{
    m_pictures = pictures;
    m_current = missionpanel::galleryStart(m_start, count());
    emit changed();
}

// Also moves the current picture, dropping wherever the arrows had led.
void ImageGalleryModel::setStartIndex(int index)
{
    m_start = index;
    m_current = missionpanel::galleryStart(m_start, count());
    emit changed();
}

void ImageGalleryModel::setCurrentIndex(int index)
{
    const int bounded = missionpanel::galleryStart(index, count());
    // Stepping past either end lands here with an unchanged index, so no signal is sent.
    if (bounded == m_current)
        return;
    m_current = bounded;
    emit changed();
}

bool ImageGalleryModel::hasPrevious() const
{
    return missionpanel::galleryHasPrevious(m_current, count());
}

bool ImageGalleryModel::hasNext() const
{
    return missionpanel::galleryHasNext(m_current, count());
}

void ImageGalleryModel::next()
{
    setCurrentIndex(missionpanel::galleryNext(m_current, count()));
}

void ImageGalleryModel::previous()
{
    setCurrentIndex(missionpanel::galleryPrevious(m_current, count()));
}

bool ImageGalleryModel::isLocal(const QString &picture)
{
    for (const char *scheme : {"file:", "data:", "image:", "qrc:"})
        if (picture.startsWith(QLatin1String(scheme)))
            return true;
    return false;
}
