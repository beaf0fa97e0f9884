// SPDX-License-Identifier: MIT
#include "mission_draft_state.h"

#include "core/helpers/upload_image.h"
#include "core/missions/mission_failure.h"
#include "core/services/facade/vx_service_client_service.h"
#include "services/logger/logger.h"

#include <QMimeDatabase>
#include <QUrl>

namespace missiondraft {

QCoro::Task<UploadPart> preparedPhoto(QString file)
{
    const QUrl url(file);
    QString path = url.isLocalFile() ? url.toLocalFile() : file;
    // Read on the thread pool: a large photo must not freeze the window.
    try {
        QCoro::Task<MultipartFile> load = UploadImage::load(std::move(path));
        MultipartFile read = co_await std::move(load);
        co_return std::make_shared<const MultipartFile>(std::move(read));
    } catch (const UploadImage::Error &e) {
        // Not the path: the local file name stays out of the log too.
        tasklora::Logger::warning(QStringLiteral("A picked photo is not used: ") + QString::fromUtf8(e.what()));
        throw MissionOperationError(qtTrId("Failure_Something_went_wrong"));
    }
}

// Adds each part to both lists in the same order, because the other functions here pair a
// thumbnail with its upload by index. The thumbnail is the photo's full bytes, not a reduced
// picture.
void appendPhotos(MissionDraftState &s, const QList<UploadPart> &parts)
{
    QList<QByteArray> thumbnails = s.photoThumbnails;
    QList<UploadPart> uploads = s.photosUploads.value_or(QList<UploadPart>());
    for (const UploadPart &part : parts) {
        thumbnails.append(part->bytes);
        uploads.append(part);
    }
    s.photoThumbnails = std::move(thumbnails);
    s.photosUploads = std::move(uploads);
}

// The index must lie within the thumbnails. Removing the last upload leaves an empty list, not an
// unset one.
void removePhotoAt(MissionDraftState &s, qint64 index)
{
    QList<QByteArray> thumbnails = s.photoThumbnails;
    thumbnails.removeAt(index);
    s.photoThumbnails = std::move(thumbnails);
    if (s.photosUploads && index < s.photosUploads->size()) {
        QList<UploadPart> uploads = *s.photosUploads;
        uploads.removeAt(index);
        s.photosUploads = std::move(uploads);
    }
}

// Drops what a save got through, so that a retry sends only the rest. With uploads [A, B, C] and A
// and B sent, C stays together with its thumbnail.
void forgetSaved(MissionDraftState &s, const QList<UploadPart> &sent, const QSet<QString> &deleted)
{
    if (!sent.isEmpty() && s.photosUploads) {
        QList<UploadPart> left;
        QList<QByteArray> thumbnails;
        for (qsizetype i = 0; i < s.photosUploads->size(); ++i) {
            // Parts are shared pointers, so this compares identity, not content: a photo picked
            // again during the save is a new part and is kept.
            if (sent.contains(s.photosUploads->at(i)))
                continue;
            left << s.photosUploads->at(i);
            if (i < s.photoThumbnails.size())
                thumbnails << s.photoThumbnails.at(i);
        }
        s.photosUploads = std::move(left);
        s.photoThumbnails = std::move(thumbnails);
    }
    QList<QString> pending;
    for (const QString &fileId : s.deletedMediaIds) {
        // A file id marked twice loses both marks once it is deleted.
        if (!deleted.contains(fileId))
            pending << fileId;
    }
    s.deletedMediaIds = std::move(pending);
}

QString thumbnailSource(const MissionDraftState &s, int index)
{
    if (index < 0 || index >= s.photoThumbnails.size())
        return {};
    const QByteArray &bytes = s.photoThumbnails.at(index);
    QString type;
    if (s.photosUploads && index < s.photosUploads->size())
        type = s.photosUploads->at(index)->contentType;
    // Without a declared content type, the type is detected from the bytes.
    if (type.isEmpty())
        type = QMimeDatabase().mimeTypeForData(bytes).name();
    return QStringLiteral("data:") + type + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
}

Geolocation placeOf(double latitude, double longitude)
{
    return Geolocation([&](GeolocationBuilder &b) {
        b.setLatitude(Decimal::fromDouble(latitude)).setLongitude(Decimal::fromDouble(longitude));
    });
}

// The match is exact; an unknown wire value gives none.
std::optional<CategoryEnum> categoryOfWire(const QString &wireValue)
{
    for (const CategoryEnum &category : CategoryEnum::values()) {
        if (category.wireValue() == wireValue)
            return category;
    }
    return std::nullopt;
}

// Failures met while awaiting are returned in the result, not thrown, so the caller still learns
// what went through.
QCoro::Task<AttachmentsSent> sendAttachments(std::shared_ptr<VxServiceClientService> backend, QList<UploadPart> parts,
                                             QList<QString> deletions, QString missionId)
{
    // Both start before either is awaited.
    std::optional<QCoro::Task<Mission>> upload;
    if (!parts.isEmpty()) {
        QList<MultipartFile> files;
        for (const UploadPart &part : parts)
            files << *part;
        // All photos go in one request, so they count as uploaded together or not at all.
        upload.emplace(backend->uploadMissionAttachment(files, missionId));
    }
    std::vector<QCoro::Task<Mission>> removals;
    for (const QString &fileId : deletions)
        removals.push_back(backend->deleteMissionAttachment(fileId, missionId));

    AttachmentsSent sent;
    if (upload) {
        try {
            co_await std::move(*upload);
            sent.uploaded = true;
        } catch (...) {
            sent.failure = std::current_exception();
        }
    }
    // Task i belongs to deletion i. Each has its own try, so one failure does not hide later
    // successes: if b of [a, b, c] fails, a and c are still recorded as deleted.
    for (size_t i = 0; i < removals.size(); ++i) {
        try {
            co_await std::move(removals[i]);
            sent.deleted.insert(deletions[qsizetype(i)]);
        } catch (...) {
            // The first failure is kept, and the upload's comes before that of a deletion.
            if (!sent.failure)
                sent.failure = std::current_exception();
        }
    }
    co_return sent;
}

} // namespace missiondraft
