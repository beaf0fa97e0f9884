// SPDX-License-Identifier: MIT
#pragma once

#include "http/request_options.h"
#include "model/geolocation.h"
#include "model/mission.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

// A new local photo waiting for upload; shared, and compared by identity.
using UploadPart = std::shared_ptr<const MultipartFile>;

// The add and edit forms: the fields, the picked place and its address, the new photos and
// the stored attachments marked for deletion.
struct MissionDraftState {
    QString title;
    QString description;
    std::optional<CategoryEnum> category;
    // The place picked for a new mission and its address.
    QString address;
    std::optional<Geolocation> geolocationExpand;
    // New photos, in photoThumbnails' order, and their bytes.
    std::optional<QList<UploadPart>> photosUploads;
    QList<QByteArray> photoThumbnails;
    // Stored attachments to delete on the next update.
    QList<QString> deletedMediaIds;

    friend bool operator==(const MissionDraftState &, const MissionDraftState &) = default;
};

class VxServiceClientService;

// The draft's steps apart from its store.
namespace missiondraft {

// The picked file (a local path or a file URL) read, checked and written anew off the UI
// thread; throws MissionOperationError with the text to show.
QCoro::Task<UploadPart> preparedPhoto(QString file);
// New photos after the last ones; each thumbnail shares its part's buffer.
void appendPhotos(MissionDraftState &s, const QList<UploadPart> &parts);
// The new photo at `index` gone, thumbnail and part alike.
void removePhotoAt(MissionDraftState &s, qint64 index);
// After a save: the sent photos and the deleted attachments leave the pending lists.
void forgetSaved(MissionDraftState &s, const QList<UploadPart> &sent, const QSet<QString> &deleted);
// A "data:" URL of the new photo at `index`; "" outside the list.
QString thumbnailSource(const MissionDraftState &s, int index);
Geolocation placeOf(double latitude, double longitude);

// New photos and deletions of stored attachments sent together, each awaited on its own so
// that what went through is known even when something else failed.
struct AttachmentsSent {
    bool uploaded = false;
    QSet<QString> deleted;
    // The first failure, or null.
    std::exception_ptr failure;
};
QCoro::Task<AttachmentsSent> sendAttachments(std::shared_ptr<VxServiceClientService> backend, QList<UploadPart> parts,
                                             QList<QString> deletions, QString missionId);
std::optional<CategoryEnum> categoryOfWire(const QString &wireValue);

} // namespace missiondraft
