// SPDX-License-Identifier: MIT
#pragma once

#include "profile_state.h"

#include "core/helpers/image_picker_helper.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>

#include <memory>

class VxServiceClientService;

// The signed-in user's work gallery, in that user's scope: the saved pictures, and those
// picked but not saved yet, which go up with the next save of the profile form.
class ProfileGalleryStore : public StateStore<ProfileGalleryState> {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        QString userId;
    };

    explicit ProfileGalleryStore(Dependencies dependencies, QObject *parent = nullptr);

    const QString &userId() const { return m_deps.userId; }

    // The signed-in profile was read: its saved gallery as the back end holds it.
    void profileRead(QStringList fileIds);
    // The pictures waiting for the next save.
    QList<PendingUpload> pendingUploads() const;
    // After a save that sent `sent`: the saved gallery is `fileIds`, the pictures sent are no
    // longer pending, and those picked meanwhile stay.
    void uploaded(const QList<PendingUpload> &sent, QStringList fileIds);

    // Each file is checked and written anew; the first failure reaches the caller, none added.
    QCoro::Task<> addPhotosFromXFiles(QList<PickedFile> files);
    QCoro::Task<> addPhotoFromXFile(PickedFile file);
    void addPhoto(const QByteArray &bytes, const QString &name, const QString &sourcePath = {},
                  const QString &contentType = {});
    void removeLocalUpload(int index);
    // Once per id at a time; a failure keeps the picture and its text. Never throws.
    QCoro::Task<> deleteExistingMedia(QString fileId);

private:
    Dependencies m_deps;
};
