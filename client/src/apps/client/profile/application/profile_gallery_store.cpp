// SPDX-License-Identifier: MIT
#include "profile_gallery_store.h"

#include "core/helpers/upload_image.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

#include <QPointer>

namespace {

// Holds the work gallery as two sets: the ids of saved pictures, and pictures picked but not yet
// sent. A pending picture lies in photosUploads and, at the same index, in photoThumbnails, so
// code that adds or removes one must change both lists in the same update. Picked files pass
// through UploadImage before they become pending; uploaded takes them out again after a save. A
// saved picture is deleted at the back end first and leaves the list only once that worked.
const QString kGalleryContentType = QStringLiteral("image/jpeg");

} // namespace

ProfileGalleryStore::ProfileGalleryStore(Dependencies dependencies, QObject *parent)
    : StateStore<ProfileGalleryState>(parent), m_deps(std::move(dependencies))
{
}

void ProfileGalleryStore::profileRead(QStringList fileIds)
{
    // Replaces the saved ids and leaves the pending pictures alone, so a reload of the profile
    // does not lose them.
    update([&](ProfileGalleryState &s) { s.media = std::move(fileIds); });
}

QList<PendingUpload> ProfileGalleryStore::pendingUploads() const
{
    return state().photosUploads.value_or(QList<PendingUpload>());
}

void ProfileGalleryStore::uploaded(const QList<PendingUpload> &sent, QStringList fileIds)
{
    update([&](ProfileGalleryState &s) {
        s.media = std::move(fileIds);
        QList<PendingUpload> uploads = s.photosUploads.value_or(QList<PendingUpload>());
        // One entry goes for each picture sent: with A, B, C pending and A, B sent, index 0 is
        // removed twice and C stays. If two equal pictures are pending and one was sent, one
        // remains.
        for (const PendingUpload &done : sent) {
            const qsizetype at = uploads.indexOf(done);
            // A picture the user removed during the upload is no longer found and is skipped.
            if (at >= 0) {
                uploads.removeAt(at);
                if (at < s.photoThumbnails.size())
                    s.photoThumbnails.removeAt(at);
            }
        }
        // With nothing pending the list is unset, not left empty, and leftover thumbnails go with
        // it.
        if (uploads.isEmpty()) {
            s.photosUploads.reset();
            s.photoThumbnails.clear();
        } else {
            s.photosUploads = uploads;
        }
    });
}

QCoro::Task<> ProfileGalleryStore::addPhotosFromXFiles(QList<PickedFile> files)
{
    if (files.isEmpty())
        co_return;
    QPointer<ProfileGalleryStore> self(this);
    // Collected aside and added in a single update at the end, so a file that fails midway leaves
    // the state untouched. Files are loaded one after another, which keeps the order they were
    // picked in.
    QList<PendingUpload> added;
    QList<QByteArray> thumbnails;
    for (const PickedFile &file : files) {
        // Checked and written anew off the window's thread; what leaves is that copy.
        const MultipartFile part = co_await UploadImage::load(file.path);
        if (!self)
            co_return;
        added << PendingUpload{part.fileName, part.contentType, part.bytes, file.path};
        thumbnails << part.bytes;
    }
    update([&](ProfileGalleryState &s) {
        s.photoThumbnails += thumbnails;
        // Read again after the waits, so pictures added or removed meanwhile are respected.
        QList<PendingUpload> uploads = s.photosUploads.value_or(QList<PendingUpload>());
        uploads += added;
        s.photosUploads = uploads;
    });
}

QCoro::Task<> ProfileGalleryStore::addPhotoFromXFile(PickedFile file)
{
    QPointer<ProfileGalleryStore> self(this);
    const MultipartFile part = co_await UploadImage::load(file.path);
    if (self)
        addPhoto(part.bytes, part.fileName, file.path, part.contentType);
}

void ProfileGalleryStore::addPhoto(const QByteArray &bytes, const QString &name, const QString &sourcePath,
                                   const QString &contentType)
{
    // A picture without a content type is taken as JPEG.
    const PendingUpload upload{name, contentType.isEmpty() ? kGalleryContentType : contentType, bytes, sourcePath};
    update([&](ProfileGalleryState &s) {
        s.photoThumbnails << bytes;
        QList<PendingUpload> uploads = s.photosUploads.value_or(QList<PendingUpload>());
        uploads << upload;
        s.photosUploads = uploads;
    });
}

void ProfileGalleryStore::removeLocalUpload(int index)
{
    // The index counts thumbnails; one outside the list is ignored.
    if (index < 0 || index >= state().photoThumbnails.size())
        return;
    update([&](ProfileGalleryState &s) {
        s.photoThumbnails.removeAt(index);
        if (s.photosUploads && index < s.photosUploads->size())
            s.photosUploads->removeAt(index);
    });
}

QCoro::Task<> ProfileGalleryStore::deleteExistingMedia(QString fileId)
{
    // An id already being deleted is not sent twice; different ids may be deleted at the same
    // time.
    if (fileId.isEmpty() || state().deletingMediaIds.contains(fileId))
        co_return;
    QPointer<ProfileGalleryStore> self(this);
    update([&](ProfileGalleryState &s) {
        s.deletingMediaIds << fileId;
        s.errorMessage.clear();
    });
    std::exception_ptr error;
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        co_await backend->deleteUserWorkGalleryPhoto(fileId, m_deps.userId);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (error)
        tasklora::Logger::error(QStringLiteral("Failed to delete work gallery photo"));
    const QString text = error ? failureTextOf(error) : QString();
    update([&](ProfileGalleryState &s) {
        if (!error)
            s.media.removeAll(fileId);
        // Removed on success and failure alike; otherwise a failed deletion could not be tried
        // again.
        s.deletingMediaIds.removeAll(fileId);
        s.errorMessage = text;
    });
}
