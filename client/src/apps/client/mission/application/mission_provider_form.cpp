// SPDX-License-Identifier: MIT
// MissionProvider: the mission form with its photos and place, and saving it (create, update).
#include "mission_provider.h"

#include "apps/client/mission/data/mission_repository.h"
#include "core/helpers/upload_image.h"
#include "core/services/auth/auth_service.h"
#include "mission_failure.h"
#include "services/logger/logger.h"

#include <QScopeGuard>
#include <QSet>
#include <QUrl>

#include <stdexcept>

namespace {

QString localPathOfPickedFile(const QString &file)
{
    const QUrl url(file);
    return url.isLocalFile() ? url.toLocalFile() : file;
}

// Read, checked and written anew on the thread pool (a large photo must not freeze the window).
QCoro::Task<UploadPart> preparedPhoto(QString path)
{
    // An UploadImage::Error is turned into the MissionOperationError that the callers show; any
    // other exception passes through unchanged.
    try {
        MultipartFile file = co_await UploadImage::load(std::move(path));
        // The file moves into a shared, constant part, so the form and a running save can hold the
        // same photo without copying its bytes.
        co_return std::make_shared<const MultipartFile>(std::move(file));
    } catch (const UploadImage::Error &e) {
        // Not the path: the local file name stays out of the log too.
        tasklora::Logger::warning(QStringLiteral("A picked photo is not used: ") + QString::fromUtf8(e.what()));
        throw MissionOperationError(qtTrId("Failure_Something_went_wrong"));
    }
}

Geolocation formPlaceOf(double latitude, double longitude)
{
    return Geolocation([&](GeolocationBuilder &b) {
        b.setLatitude(Decimal::fromDouble(latitude)).setLongitude(Decimal::fromDouble(longitude));
    });
}

// The upload call takes files by value, so this copies the file out of the part. The part itself
// stays in the form, ready for another try if the upload fails.
MultipartFile uploadFileOf(const UploadPart &part)
{
    return *part;
}

} // namespace

// --- Setters ---------------------------------------------------------------------------------

void MissionProvider::setTitle(const QString &title)
{
    update([&](MissionState &s) { s.title = title; });
}

void MissionProvider::setDescription(const QString &description)
{
    update([&](MissionState &s) { s.description = description; });
}

void MissionProvider::setCategory(std::optional<CategoryEnum> category)
{
    update([&](MissionState &s) { s.category = category; });
}

void MissionProvider::setMedia(QList<QString> media)
{
    update([&](MissionState &s) { s.media = std::move(media); });
}

// No list and an empty list both mean that nothing is waiting to be uploaded: the readers here
// fall back to an empty list.
void MissionProvider::setPhotosUploads(std::optional<QList<UploadPart>> uploads)
{
    update([&](MissionState &s) { s.photosUploads = std::move(uploads); });
}

// Thumbnails and uploads are paired by position in removePhoto and photoThumbnailSource, so a
// caller that replaces one list has to keep the other in step.
void MissionProvider::setPhotoThumbnails(QList<QByteArray> thumbnails)
{
    update([&](MissionState &s) { s.photoThumbnails = std::move(thumbnails); });
}

void MissionProvider::setDeletedMediaIds(QList<QString> fileIds)
{
    update([&](MissionState &s) { s.deletedMediaIds = std::move(fileIds); });
}

// Clears the opened mission, its requests, the photos and the place. Title, description, category
// and the deletions already marked keep their values.
void MissionProvider::resetAddForm()
{
    update([](MissionState &s) {
        s.mission.reset();
        s.missionRequestLinks.reset();
        s.photoThumbnails = {};
        s.media = {};
        s.photosUploads = QList<UploadPart>();
        s.address.clear();
        s.geolocationExpand.reset();
    });
}

// --- Photos ------------------------------------------------------------------------------------

void MissionProvider::appendPhotos(const QList<UploadPart> &parts)
{
    // Both lists grow in the same update, so position i stays the same photo in each. With two
    // photos present and three added, the first new one has index 2 in both.
    update([&](MissionState &s) {
        QList<QByteArray> thumbnails = s.photoThumbnails;
        // A missing upload list counts as empty, and the first photo added creates it.
        QList<UploadPart> uploads = s.photosUploads.value_or(QList<UploadPart>());
        for (const UploadPart &part : parts) {
            // The thumbnail shares the part's buffer.
            thumbnails.append(part->bytes);
            uploads.append(part);
        }
        s.photoThumbnails = std::move(thumbnails);
        s.photosUploads = std::move(uploads);
    });
}

QCoro::Task<> MissionProvider::addPhotosFromXFiles(QStringList files)
{
    if (files.isEmpty())
        co_return;
    // The ticket is taken before the first wait and checked after each one, because the form may
    // no longer be this caller's when a photo is ready.
    const Ticket guard = ticket();
    // All or none: one file that is not a picture adds nothing of the batch.
    QList<UploadPart> parts;
    // Photos are prepared one after another, which keeps the order of the pick. If one throws, the
    // loop is left before appendPhotos runs, and the parts gathered so far are dropped with it.
    for (const QString &file : files) {
        parts << co_await preparedPhoto(localPathOfPickedFile(file));
        if (!guard.valid())
            co_return;
    }
    appendPhotos(parts);
}

// The single-photo form of the batch above. A refused picture leaves here as an exception, which
// announcePhotosAdded turns into a signal.
QCoro::Task<> MissionProvider::addPhotoFromXFile(QString file)
{
    const Ticket guard = ticket();
    const UploadPart part = co_await preparedPhoto(localPathOfPickedFile(file));
    if (!guard.valid())
        co_return;
    appendPhotos({part});
}

void MissionProvider::removePhoto(qint64 index)
{
    if (index < 0 || index >= state().photoThumbnails.size())
        return;
    update([&](MissionState &s) {
        QList<QByteArray> thumbnails = s.photoThumbnails;
        thumbnails.removeAt(index);
        s.photoThumbnails = std::move(thumbnails);
        // The upload list may be absent or shorter than the thumbnails, so it gets its own range
        // check. With three thumbnails and two uploads, removing index 2 takes away the thumbnail
        // alone.
        if (s.photosUploads && index < s.photosUploads->size()) {
            QList<UploadPart> uploads = *s.photosUploads;
            uploads.removeAt(index);
            s.photosUploads = std::move(uploads);
        }
    });
}

void MissionProvider::removeLocalUpload(qint64 index)
{
    // Screens pass shown positions only; anything else is ignored rather than shifting the lists.
    if (index < 0 || index >= state().photoThumbnails.size())
        return;
    removePhoto(index);
}

// --- Stored attachments ------------------------------------------------------------------------

void MissionProvider::deleteExistingMedia(const QString &fileId)
{
    // This only marks the attachment: it leaves the shown media at once, while the back end is
    // asked to delete it when updateMission runs. An id marked twice is stored twice, and
    // updateMission sends it once.
    update([&](MissionState &s) {
        QList<QString> deleted = s.deletedMediaIds;
        deleted.append(fileId);
        s.deletedMediaIds = std::move(deleted);
        QList<QString> media = s.media;
        media.removeAll(fileId);
        s.media = std::move(media);
    });
}

// Sends the deletion straight away instead of marking it for the next save. A failure is logged
// and not passed to the caller, and both lists then stay as they were, so the attachment remains
// visible.
QCoro::Task<> MissionProvider::deleteMissionAttachmentInstant(QString fileId, QString missionId)
{
    const Ticket guard = ticket();
    const std::shared_ptr<MissionRepository> repository = missionRepository();
    std::optional<QString> failure;
    try {
        QCoro::Task<Mission> remove = repository->deleteMissionAttachment(fileId, missionId);
        co_await std::move(remove);
    } catch (...) {
        failure = missionfailure::textOf(std::current_exception());
    }
    if (failure) {
        tasklora::Logger::info(QStringLiteral("Delete attachment failed: ") + *failure);
        co_return;
    }
    if (!guard.valid())
        co_return;
    update([&](MissionState &s) {
        QList<QString> media = s.media;
        media.removeAll(fileId);
        s.media = std::move(media);
        // The id also leaves the marked deletions; otherwise the next updateMission would ask for
        // an attachment that is already gone.
        QList<QString> deleted = s.deletedMediaIds;
        deleted.removeAll(fileId);
        s.deletedMediaIds = std::move(deleted);
    });
}

// --- The place -----------------------------------------------------------------------------------

QString MissionProvider::coordinateText(double latitude, double longitude)
{
    // asprintf formats in the C locale: a point, never a comma, whatever the user's locale.
    return QString::asprintf("%.6f, %.6f", latitude, longitude);
}

QCoro::Task<> MissionProvider::updateLocationFromCoordinates(double latitude, double longitude)
{
    // With NaN or an infinity the form keeps its earlier place and address. Returning before the
    // ticket is taken also leaves a look-up that is already running in force.
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        co_return;
    // Only the latest look-up may write the address, so an old address never sits beside new coordinates.
    const Ticket lookup = ticket(m_addressLookups);
    // The coordinates are stored before the look-up starts, so addMission can use the place while
    // the address is still on its way.
    update([&](MissionState &s) { s.geolocationExpand = formPlaceOf(latitude, longitude); });
    std::optional<QString> address;
    // The local copy keeps the callable alive during the wait, even if setReverseGeocoder replaces
    // the member meanwhile. Without a geocoder the address falls back to the coordinates.
    if (const ReverseGeocoder geocoder = m_deps.reverseGeocoder) {
        try {
            QCoro::Task<std::optional<QString>> lookUp = geocoder(latitude, longitude);
            address = co_await std::move(lookUp);
        } catch (...) {
            // A failed look-up is not an error for the user; it is treated like one that found no
            // address.
            address.reset();
        }
    }
    if (!lookup.valid())
        co_return;
    // A blank address counts as none. For latitude 48.8566 and longitude 2.3522 the text becomes
    // "48.856600, 2.352200".
    if (!address || address->trimmed().isEmpty())
        address = coordinateText(latitude, longitude);
    update([&](MissionState &s) { s.address = *address; });
}

// --- Creating ----------------------------------------------------------------------------------------

QCoro::Task<MissionProvider::AddMissionResult> MissionProvider::addMission()
{
    // The steady clock does not follow changes of the system time, so these cannot shorten or
    // lengthen the block. setClock can put another clock in its place.
    const auto now = m_clock ? m_clock() : std::chrono::steady_clock::now();
    // A refused call returns a default result and does not throw; startAddMission tells it apart
    // through created(). A call at the exact end of the block passes, since the comparison is
    // strict.
    if (m_isSubmitting || (m_submitBlockedUntil && now < *m_submitBlockedUntil))
        co_return AddMissionResult{};
    m_isSubmitting = true;
    update([](MissionState &s) { s.isLoading = true; });
    // The pointer turns null when the provider is destroyed. It has to be tested after a wait
    // before any member is touched.
    const QPointer<MissionProvider> self(this);
    const Ticket guard = ticket();
    // Holding the repository here keeps it alive across the waits, even when the provider goes
    // away.
    const std::shared_ptr<MissionRepository> repository = missionRepository();

    std::optional<Mission> created;
    // The exception is kept and thrown on as user text at the end, after the submitting flag and
    // the loading state have been put back.
    std::exception_ptr failure;
    try {
        const std::optional<CurrentUser> user = m_deps.auth ? m_deps.auth->currentUser() : std::nullopt;
        const QString userId = user ? user->id() : QString();
        // These checks sit inside the try block so that a missing user, category or place ends
        // like a back-end failure: flags restored, the block started and a text thrown.
        if (userId.isEmpty())
            throw std::runtime_error("no signed-in user");
        if (!state().category || !state().geolocationExpand)
            throw std::runtime_error("mission form without category or place");
        const Geolocation &place = *state().geolocationExpand;
        AddMissionParams params{
            state().address, *state().category, state().description, place.latitude(), place.longitude(),
            userId,          state().title,
        };
        // The address is still empty if the look-up has not finished. The coordinates then go out
        // in its place, while the form's own address is left alone.
        if (params.address.isEmpty())
            params.address = coordinateText(place.latitude().toDouble(), place.longitude().toDouble());
        QCoro::Task<Mission> create = repository->addMission(std::move(params));
        created = co_await std::move(create);
    } catch (...) {
        failure = std::current_exception();
    }

    AddMissionResult result;
    if (created && self && guard.valid()) {
        result.mission = created;
        result.outcome = AddMissionOutcome::Created;
        // The mission exists from here on: whatever follows, this call is a success, so that
        // the form is not sent a second time.
        const QList<UploadPart> parts = state().photosUploads.value_or(QList<UploadPart>());
        if (!parts.isEmpty()) {
            QList<MultipartFile> files;
            for (const UploadPart &part : parts)
                files << uploadFileOf(part);
            // Kept apart from failure on purpose: setting that one would make this call throw and
            // start the submit block although the mission exists.
            std::optional<QString> uploadFailure;
            try {
                QCoro::Task<Mission> upload = repository->uploadMissionAttachment(files, created->id());
                co_await std::move(upload);
            } catch (...) {
                uploadFailure = missionfailure::textOf(std::current_exception());
            }
            if (uploadFailure) {
                tasklora::Logger::error(QStringLiteral("Mission created, its photos not uploaded: ") + *uploadFailure);
                result.outcome = AddMissionOutcome::CreatedWithoutPhotos;
                result.notice = qtTrId("mission_Photos_Not_Uploaded");
            }
        }
        // Both are tested again because the upload waited in between. The reload runs detached, so
        // the result does not wait for it.
        if (self && guard.valid())
            startReloadMyMissions("adding a mission");
    } else if (created) {
        // Created, but the holder went with its user's scope: nothing more is done on their behalf.
        result.mission = created;
        result.outcome = AddMissionOutcome::Created;
    }

    // With the provider gone only locals may be used. The flags are skipped, but the caller still
    // gets the result or the error.
    if (!self) {
        if (failure)
            throw MissionOperationError(missionfailure::textOf(failure));
        co_return result;
    }
    m_isSubmitting = false;
    // The clock is read again because the earlier value dates from before the request. The block
    // therefore runs from the failure, not from the press.
    if (failure)
        m_submitBlockedUntil = (m_clock ? m_clock() : std::chrono::steady_clock::now()) + submitBlock;
    update([](MissionState &s) { s.isLoading = false; });
    if (failure)
        throw MissionOperationError(missionfailure::textOf(failure));
    co_return result;
}

// --- Updating ---------------------------------------------------------------------------------------

QCoro::Task<std::optional<QString>> MissionProvider::updateMission(Mission mission)
{
    // A refused save gives the same empty value as a successful one, which is why
    // startUpdateMission checks the flag itself before it reports an outcome.
    if (m_isUpdating)
        co_return std::nullopt;
    m_isUpdating = true;
    const QPointer<MissionProvider> self(this);
    const Ticket guard = ticket();
    const std::shared_ptr<MissionRepository> repository = missionRepository();
    // Ends the single flight on every way out, also when the holder goes away.
    const auto done = qScopeGuard([self] {
        if (self)
            self->m_isUpdating = false;
    });
    update([](MissionState &s) { s.isLoading = true; });

    std::exception_ptr failure;
    std::optional<Mission> saved;
    QString formKey;
    try {
        if (!state().category)
            throw std::runtime_error("mission form without category");
        // The key stands for what the form would send. The control character between the fields
        // keeps title "ab" with description "c" distinct from title "a" with description "bc".
        formKey = QStringList{mission.id(), state().title, state().description, state().category->wireValue()}.join(
            QChar(0x1f));
        if (m_appliedUpdate == formKey) {
            // A retry after a failed upload or deletion: this form is already on the back end.
            saved = mission;
        } else {
            // Place and address are fixed once the mission exists.
            const MissionUpdate request([&](MissionUpdateBuilder &b) {
                b.setTitle(state().title)
                    .setDescription(state().description)
                    .setAddress(mission.address())
                    .setCategory(*state().category)
                    .setGeolocation(Geolocation([&](GeolocationBuilder &g) {
                        g.setLatitude(mission.geolocation().latitude()).setLongitude(mission.geolocation().longitude());
                    }));
            });
            QCoro::Task<Mission> send = repository->updateMission(mission.id(), request);
            saved = co_await std::move(send);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    // A failure text is returned even when the ticket has ended, but the loading state is cleared
    // only while the ticket is valid.
    if (failure || !guard.valid()) {
        if (guard.valid())
            update([](MissionState &s) { s.isLoading = false; });
        co_return failure ? std::optional<QString>(missionfailure::textOf(failure)) : std::nullopt;
    }
    // Remembered before the attachments are handled. If one of them fails, a retry with the same
    // four values skips the update request and goes straight to what is left; a changed title
    // gives another key and is sent.
    m_appliedUpdate = formKey;

    // The new photos and the marked deletions go together; each is awaited on its own so that
    // what succeeded can leave the pending lists even when something else failed.
    const QList<UploadPart> sentParts = state().photosUploads.value_or(QList<UploadPart>());
    // An attachment marked twice is deleted once: the second request could only fail.
    QList<QString> deletions;
    // The order is kept, so "a", "b", "a" becomes "a", "b". The removal tasks are built in this
    // order too, and the two lists are matched by index later.
    for (const QString &fileId : state().deletedMediaIds) {
        if (!deletions.contains(fileId))
            deletions << fileId;
    }
    std::optional<QCoro::Task<Mission>> upload;
    if (!sentParts.isEmpty()) {
        QList<MultipartFile> files;
        for (const UploadPart &part : sentParts)
            files << uploadFileOf(part);
        upload.emplace(repository->uploadMissionAttachment(files, saved->id()));
    }
    // A vector is used because the tasks can be moved but not copied. Creating them starts the
    // requests, so they run alongside the upload.
    std::vector<QCoro::Task<Mission>> removals;
    for (const QString &fileId : deletions)
        removals.push_back(repository->deleteMissionAttachment(fileId, saved->id()));

    bool uploaded = false;
    QSet<QString> deleted;
    if (upload) {
        try {
            co_await std::move(*upload);
            uploaded = true;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The loop goes on after a failed removal. Stopping would lose track of deletions that
    // succeeded, and the next save would send them again.
    for (size_t i = 0; i < removals.size(); ++i) {
        try {
            co_await std::move(removals[i]);
            deleted.insert(deletions[qsizetype(i)]);
        } catch (...) {
            // The first failure in the order of waiting is the one reported, with the upload ahead
            // of the removals.
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (!self)
        co_return std::nullopt;
    if (!guard.valid())
        co_return std::nullopt;
    if (uploaded || !deleted.isEmpty()) {
        update([&](MissionState &s) {
            // The current list is filtered, not emptied, because photos may be added while the
            // requests run. If A and B were sent and C came later, A, B, C becomes C alone, and
            // its thumbnail is carried over from index 2.
            if (uploaded && s.photosUploads) {
                QList<UploadPart> left;
                QList<QByteArray> thumbnails;
                for (qsizetype i = 0; i < s.photosUploads->size(); ++i) {
                    if (sentParts.contains(s.photosUploads->at(i)))
                        continue;
                    left << s.photosUploads->at(i);
                    if (i < s.photoThumbnails.size())
                        thumbnails << s.photoThumbnails.at(i);
                }
                s.photosUploads = std::move(left);
                s.photoThumbnails = std::move(thumbnails);
            }
            // Ids whose deletion failed stay marked, and so do ids marked while the requests were
            // running.
            QList<QString> pending;
            for (const QString &fileId : s.deletedMediaIds) {
                if (!deleted.contains(fileId))
                    pending << fileId;
            }
            s.deletedMediaIds = std::move(pending);
        });
    }
    if (failure) {
        update([](MissionState &s) { s.isLoading = false; });
        co_return missionfailure::textOf(failure);
    }
    // Everything has arrived, so the key is dropped. Another save of the same values is then a new
    // request and not a retry.
    m_appliedUpdate.reset();

    QCoro::Task<std::optional<Mission>> reload = getMission(saved->id());
    const std::optional<Mission> reloaded = co_await std::move(reload);
    if (!self || !guard.valid())
        co_return std::nullopt;
    // If the reload gives no mission, the answer of the update is used, or on a retry the mission
    // the caller passed in.
    const Mission current = reloaded.value_or(*saved);
    startReloadMyMissions("updating a mission");
    QList<QString> media;
    for (const MediaStorableFile &file : current.files().value_or(QList<MediaStorableFile>()))
        media << file.fileId();
    update([&](MissionState &s) {
        s.media = media;
        s.mission = current;
        s.isLoading = false;
    });
    co_return std::nullopt;
}
