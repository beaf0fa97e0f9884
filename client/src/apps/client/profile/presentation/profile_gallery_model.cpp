// SPDX-License-Identifier: MIT
#include "profile_gallery_model.h"

#include "apps/client/profile/application/profile_gallery_store.h"
#include "core/helpers/image_picker_helper.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace {

// The picked files into the gallery, one by one or all at once, while the store lives.
QCoro::Task<> addPickedGalleryPhotos(QPointer<ProfileGalleryStore> store, bool oneByOne, QList<PickedFile> files)
{
    try {
        if (!oneByOne) {
            if (store)
                co_await store->addPhotosFromXFiles(files);
            co_return;
        }
        // Each photo is awaited before the next one starts. The store can be destroyed during any
        // of these waits, so the loop tests the pointer again for each file and drops the
        // remaining files once it is null.
        for (const PickedFile &file : files) {
            if (!store)
                co_return;
            co_await store->addPhotoFromXFile(file);
        }
    } catch (...) {
        // An exception that reaches this point is logged and goes no further. In one-by-one mode
        // it also ends the loop: if the second of three files throws, the third is not tried.
        tasklora::Logger::error(QStringLiteral("Error adding work gallery photos: ")
                                + exceptionText(std::current_exception()));
    }
}

} // namespace

// The callback turns store changes into stateChanged, the one notify signal shared by all four
// properties.
ProfileGalleryModel::ProfileGalleryModel(QObject *parent)
    : QObject(parent), m_store(this, [this] { emit stateChanged(); })
{
}

ProfileGalleryModel::~ProfileGalleryModel() = default;

QString ProfileGalleryModel::userId() const
{
    return m_store ? m_store->userId() : QString();
}

QStringList ProfileGalleryModel::media() const
{
    return m_store ? m_store->state().media : QStringList();
}

QStringList ProfileGalleryModel::deletingMediaIds() const
{
    return m_store ? m_store->state().deletingMediaIds : QStringList();
}

QStringList ProfileGalleryModel::localUploadUrls() const
{
    QStringList urls;
    if (!m_store)
        return urls;
    // An upload without a source path still adds an empty string. Skipping it would shift the
    // later entries, and the index given to removeLocalUploadAt would then point at another
    // upload.
    for (const PendingUpload &upload : m_store->pendingUploads())
        urls << (upload.sourcePath.isEmpty() ? QString() : QUrl::fromLocalFile(upload.sourcePath).toString());
    return urls;
}

void ProfileGalleryModel::keep(QCoro::Task<> task)
{
    // Finished tasks are cleared only when the next one arrives, so the list can hold completed
    // tasks for a while but does not grow with every call.
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(std::move(task));
}

void ProfileGalleryModel::pickGalleryPhotos(QQuickItem *context, bool oneByOne)
{
    // The callback holds a weak pointer to the store and does not capture the model, since picking
    // may end after the store is gone.
    QPointer<ProfileGalleryStore> store = m_store.get();
    keep(ImagePickerHelper::pickImages(context, [store, oneByOne](QList<PickedFile> files) {
        return addPickedGalleryPhotos(store, oneByOne, std::move(files));
    }));
}

void ProfileGalleryModel::removeLocalUploadAt(int index)
{
    if (m_store)
        m_store->removeLocalUpload(index);
}

void ProfileGalleryModel::startDeleteExistingMedia(const QString &fileId)
{
    if (m_store)
        keep(m_store->deleteExistingMedia(fileId));
}
