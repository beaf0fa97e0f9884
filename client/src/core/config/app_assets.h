// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The application's asset folder ("data/assets" beside the executable, unless the entry or a
// test names another) and file addresses inside it for the screens.
class AppAssets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static void setFolder(const QString &folder);
    static QString folder();
    // The address of an asset by its relative name ("content/videos/intro.mp4").
    static QUrl fileUrl(const QString &relativePath);

    Q_INVOKABLE QUrl url(const QString &relativePath) const { return fileUrl(relativePath); }
};
