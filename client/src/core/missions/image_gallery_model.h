// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The gallery popup's pictures and the index its arrows count from. A picture is a
// back-end path, or a local url ("file:", "data:", "image:", "qrc:") for one not yet uploaded.
class ImageGalleryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList pictures READ pictures WRITE setPictures NOTIFY changed)
    Q_PROPERTY(int startIndex READ startIndex WRITE setStartIndex NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)

public:
    using QObject::QObject;

    QStringList pictures() const { return m_pictures; }
    void setPictures(const QStringList &pictures);
    int startIndex() const { return m_start; }
    void setStartIndex(int index);
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    int count() const { return int(m_pictures.size()); }
    bool hasPrevious() const;
    bool hasNext() const;

    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    // A local picture is shown as it is; anything else is fetched from the back end.
    Q_INVOKABLE static bool isLocal(const QString &picture);

signals:
    void changed();

private:
    QStringList m_pictures;
    int m_start = 0;
    int m_current = 0;
};
