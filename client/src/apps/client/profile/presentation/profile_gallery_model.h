// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <vector>

class ProfileGalleryStore;

// "My works" as the profile form shows it: the saved pictures, those picked but not saved yet,
// and their removal.
class ProfileGalleryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId NOTIFY stateChanged)
    Q_PROPERTY(QStringList media READ media NOTIFY stateChanged)
    Q_PROPERTY(QStringList deletingMediaIds READ deletingMediaIds NOTIFY stateChanged)
    Q_PROPERTY(QStringList localUploadUrls READ localUploadUrls NOTIFY stateChanged)
public:
    explicit ProfileGalleryModel(QObject *parent = nullptr);
    ~ProfileGalleryModel() override;

    QString userId() const;
    QStringList media() const;
    QStringList deletingMediaIds() const;
    // The picked pictures' file URLs, index for index with the pending uploads.
    QStringList localUploadUrls() const;

    // Opens the picker for several pictures; `oneByOne` adds them one after another (mobile).
    Q_INVOKABLE void pickGalleryPhotos(QQuickItem *context, bool oneByOne);
    Q_INVOKABLE void removeLocalUploadAt(int index);
    Q_INVOKABLE void startDeleteExistingMedia(const QString &fileId);

signals:
    void stateChanged();

private:
    void keep(QCoro::Task<> task);

    ScopedStore<ProfileGalleryStore> m_store;
    std::vector<QCoro::Task<>> m_running;
};
