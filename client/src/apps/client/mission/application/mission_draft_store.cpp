// SPDX-License-Identifier: MIT
// MissionDraftStore: the form's fields, its photos and place, what the form models read of them, and its saves.
#include "mission_draft_store.h"

#include "mission_draft_save.h"

#include "core/missions/mission_failure.h"
#include "core/services/facade/vx_service_client_service.h"
#include "my_missions_store.h"
#include "open_mission_store.h"
#include "services/logger/logger.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// Keeps the mission forms' draft as one StateStore state and turns it into requests. Setters and
// photo steps replace parts of that state through update(), while a save takes a copy of the form,
// awaits MissionDraftSave and then applies whatever went through. The object may be destroyed
// while a coroutine waits, so each one holds a QPointer to itself and tests it after an await
// before using members. The open mission's store feeds the edit fields through signals and is told
// when a save starts. m_isSubmitting and m_isUpdating keep creating and updating to one run each.
void removeOpenMedia(OpenMissionStore *open, const QString &fileId)
{
    if (open)
        open->attachmentRemoved(fileId);
}

} // namespace

// Deletion marks name attachments of the open mission, so they are dropped when that mission
// closes. Both connections use this store as context and end with it. Without an open-mission
// store nothing is connected, and the fields change only through the setters.
MissionDraftStore::MissionDraftStore(Dependencies dependencies, QObject *parent)
    : StateStore<MissionDraftState>(parent), m_deps(std::move(dependencies))
{
    if (OpenMissionStore *open = m_deps.open) {
        connect(open, &OpenMissionStore::missionLoaded, this, &MissionDraftStore::fillFromMission);
        connect(open, &OpenMissionStore::closed, this, [this] { setDeletedMediaIds({}); });
    }
}

MissionDraftStore::~MissionDraftStore() = default;

// Overwrites only the three fields a mission and the form share. Pending photos, the place and the
// deletion marks stay, so a load does not throw away unsent attachments.
void MissionDraftStore::fillFromMission(const Mission &mission)
{
    update([&](MissionDraftState &s) {
        s.title = mission.title();
        s.description = mission.description();
        s.category = mission.category();
    });
}

// --- Setters ---------------------------------------------------------------------------------

void MissionDraftStore::textsSent(const QString &title, const QString &description)
{
    update([&](MissionDraftState &s) {
        s.title = title;
        s.description = description;
    });
}

void MissionDraftStore::setCategory(std::optional<CategoryEnum> category)
{
    update([&](MissionDraftState &s) { s.category = category; });
}

// Replaces the parts only; photoThumbnails is left as it is. The two lists are paired by position,
// so a caller has to keep them in step.
void MissionDraftStore::setPhotosUploads(std::optional<QList<UploadPart>> uploads)
{
    update([&](MissionDraftState &s) { s.photosUploads = std::move(uploads); });
}

void MissionDraftStore::setDeletedMediaIds(QList<QString> fileIds)
{
    update([&](MissionDraftState &s) { s.deletedMediaIds = std::move(fileIds); });
}

void MissionDraftStore::editFormReloaded()
{
    setDeletedMediaIds({});
}

void MissionDraftStore::editFormClosed()
{
    // photosUploads becomes an empty list, not nullopt; the two compare as different in the
    // state's operator==.
    update([](MissionDraftState &s) {
        s.photoThumbnails = {};
        s.photosUploads = QList<UploadPart>();
        s.deletedMediaIds = {};
    });
}

void MissionDraftStore::resetAddForm()
{
    if (m_deps.open)
        m_deps.open->addFormReset();
    clearNewMissionParts();
}

// Runs from resetAddForm and also from addMission once a mission is created, so it may run twice
// for one post. That does no harm, since each step sets a fixed empty value.
void MissionDraftStore::clearNewMissionParts()
{
    // An address still being looked up belongs to the place cleared here.
    m_addressLookups.drop();
    update([](MissionDraftState &s) {
        s.photoThumbnails = {};
        s.photosUploads = QList<UploadPart>();
        s.address.clear();
        s.geolocationExpand.reset();
    });
}

// Takes the sent items instead of emptying the lists: a photo added or an attachment marked while
// the save was running has not been sent and must stay pending.
void MissionDraftStore::forgetSaved(const QList<UploadPart> &sent, const QSet<QString> &deleted)
{
    update([&](MissionDraftState &s) { missiondraft::forgetSaved(s, sent, deleted); });
}

// --- Photos ------------------------------------------------------------------------------------

QCoro::Task<> MissionDraftStore::addPhotosFromXFiles(QStringList files)
{
    if (files.isEmpty())
        co_return;
    const QPointer<MissionDraftStore> self(this);
    // All or none: one file that is not a picture adds nothing of the batch.
    QList<UploadPart> parts;
    // Each file is prepared after the one before it is done, which keeps the parts in the order of
    // the files. A failure leaves the coroutine by exception before update() is reached, so the
    // draft is unchanged.
    for (const QString &file : files) {
        QCoro::Task<UploadPart> prepare = missiondraft::preparedPhoto(file);
        parts << co_await std::move(prepare);
        if (!self)
            co_return;
    }
    update([&](MissionDraftState &s) { missiondraft::appendPhotos(s, parts); });
}

// The path is taken by value because the coroutine outlives the caller's argument. A file that
// cannot be prepared throws to whoever awaits this, and the draft stays as it was.
QCoro::Task<> MissionDraftStore::addPhotoFromXFile(QString file)
{
    const QPointer<MissionDraftStore> self(this);
    QCoro::Task<UploadPart> prepare = missiondraft::preparedPhoto(std::move(file));
    const UploadPart part = co_await std::move(prepare);
    if (!self)
        co_return;
    update([&](MissionDraftState &s) { missiondraft::appendPhotos(s, {part}); });
}

void MissionDraftStore::removePhoto(qint64 index)
{
    // With three photos, 0 to 2 are valid; -1 and 3 are ignored without a state change.
    if (index < 0 || index >= state().photoThumbnails.size())
        return;
    update([&](MissionDraftState &s) { missiondraft::removePhotoAt(s, index); });
}

void MissionDraftStore::removeLocalUpload(qint64 index)
{
    // Screens pass shown positions only; anything else is ignored rather than shifting the lists.
    if (index < 0 || index >= state().photoThumbnails.size())
        return;
    removePhoto(index);
}

// --- Stored attachments ------------------------------------------------------------------------

void MissionDraftStore::deleteExistingMedia(const QString &fileId)
{
    // Only marks the attachment: the back end hears of it when updateMission sends the form.
    update([&](MissionDraftState &s) {
        QList<QString> deleted = s.deletedMediaIds;
        deleted.append(fileId);
        s.deletedMediaIds = std::move(deleted);
    });
    // The open mission's store is told now, before anything has been deleted on the back end.
    removeOpenMedia(m_deps.open, fileId);
}

QCoro::Task<> MissionDraftStore::deleteMissionAttachmentInstant(QString fileId, QString missionId)
{
    const QPointer<MissionDraftStore> self(this);
    // This copy keeps the service alive for the request even if the store is destroyed during the
    // await.
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    std::optional<QString> failure;
    try {
        QCoro::Task<Mission> remove = backend->deleteMissionAttachment(fileId, missionId);
        co_await std::move(remove);
    } catch (...) {
        // The text has to be taken here, since the current exception is only available inside the
        // handler.
        failure = missionfailure::textOf(std::current_exception());
    }
    if (failure) {
        // The failure stops here and is not rethrown. Logging needs no member, so it can come
        // before the check that the store still exists.
        tasklora::Logger::info(QStringLiteral("Delete attachment failed: ") + *failure);
        co_return;
    }
    if (!self)
        co_return;
    removeOpenMedia(m_deps.open, fileId);
    // The attachment is gone already, so a mark left for the same id would make the next
    // updateMission ask for its deletion again.
    update([&](MissionDraftState &s) {
        QList<QString> deleted = s.deletedMediaIds;
        deleted.removeAll(fileId);
        s.deletedMediaIds = std::move(deleted);
    });
}

// --- Saving ------------------------------------------------------------------------------------------

std::chrono::steady_clock::time_point MissionDraftStore::now() const
{
    return m_clock ? m_clock() : std::chrono::steady_clock::now();
}

void MissionDraftStore::startReloadMyMissions(const char *after)
{
    if (m_deps.myMissions)
        m_deps.myMissions->startReload(after);
}

QCoro::Task<MissionDraftStore::AddMissionResult> MissionDraftStore::addMission()
{
    // A refused call returns a default result and does not throw. The block lasts submitBlock,
    // 2000 ms: after a failure at 10.0 s a call at 11.9 s is refused, and one at 12.0 s runs
    // because the comparison is strict.
    if (m_isSubmitting || (m_submitBlockedUntil && now() < *m_submitBlockedUntil))
        co_return AddMissionResult{};
    // Raised before the first await, so a second tap during the request meets the check above.
    m_isSubmitting = true;
    if (m_deps.open)
        m_deps.open->actionStarted();
    const QPointer<MissionDraftStore> self(this);
    // The form is copied here; edits made while the request runs are not part of it. The lambda
    // lets the save ask whether this store still exists.
    QCoro::Task<MissionDraftSave::Creation> send = MissionDraftSave::create(
        {.backend = m_deps.backend, .userId = m_deps.userId, .form = MissionDraftSave::formOf(state())},
        [self] { return !self.isNull(); });
    const MissionDraftSave::Creation created = co_await std::move(send);
    // The mission exists once created: whatever follows, this call is a success, so that the
    // form is not sent a second time.
    const AddMissionResult result = MissionDraftSave::addResultOf(created);
    if (!self) {
        // Gone with its user's scope: nothing more is done on their behalf.
        if (created.failure)
            throw MissionOperationError(missionfailure::textOf(created.failure));
        co_return result;
    }
    if (created.mission) {
        // Posted: a form left before its timer ends must not hand this mission's photos and
        // place to the next one.
        clearNewMissionParts();
        startReloadMyMissions("adding a mission");
    }
    // The flag, the block and the open mission's store are all settled before the throw below,
    // which would skip anything placed after it.
    m_isSubmitting = false;
    if (created.failure)
        m_submitBlockedUntil = now() + submitBlock;
    if (m_deps.open)
        m_deps.open->actionEnded();
    if (created.failure)
        throw MissionOperationError(missionfailure::textOf(created.failure));
    co_return result;
}

QCoro::Task<std::optional<QString>> MissionDraftStore::updateMission(Mission mission)
{
    // Failures come back as text, unlike in addMission, which throws. nullopt means there is no
    // text to show: it covers success, a call ignored here and a store that went away.
    // isUpdating() tells beforehand whether a call would be ignored.
    if (m_isUpdating)
        co_return std::nullopt;
    m_isUpdating = true;
    const QPointer<MissionDraftStore> self(this);
    // Ends the single flight on every way out, also when the store goes away.
    const auto done = qScopeGuard([this, self] {
        if (self)
            m_isUpdating = false;
    });
    if (m_deps.open)
        m_deps.open->actionStarted();
    QCoro::Task<MissionDraftSave::Update> send = MissionDraftSave::update(
        {.backend = m_deps.backend, .userId = m_deps.userId, .form = MissionDraftSave::formOf(state())},
        std::move(mission), m_appliedUpdate, [self] { return !self.isNull(); });
    const MissionDraftSave::Update sent = co_await std::move(send);
    if (!self)
        co_return std::nullopt;
    if (!sent.saved) {
        if (m_deps.open)
            m_deps.open->actionEnded();
        co_return missionfailure::textOf(sent.failure);
    }
    // Recorded before the failure is looked at, because the fields may be applied although an
    // attachment failed. Example: the fields and one deletion go through but two photos fail. The
    // deletion leaves the pending list, the photos stay, and a retry with the same fields sends
    // only the photos.
    m_appliedUpdate = sent.formPut;
    if (!sent.uploaded.isEmpty() || !sent.deleted.isEmpty())
        forgetSaved(sent.uploaded, sent.deleted);
    if (sent.failure) {
        if (m_deps.open)
            m_deps.open->actionEnded();
        co_return missionfailure::textOf(sent.failure);
    }
    // Everything went through, so the record must go; otherwise a later save with the same fields
    // would be taken for a retry.
    m_appliedUpdate.reset();

    std::optional<Mission> reloaded;
    // The pointer may be null or the reload may bring nothing; the mission returned by the save is
    // then used below.
    if (const QPointer<OpenMissionStore> open = m_deps.open) {
        QCoro::Task<std::optional<Mission>> reload = open->getMission(sent.saved->id());
        reloaded = co_await std::move(reload);
    }
    if (!self)
        co_return std::nullopt;
    const Mission current = reloaded.value_or(*sent.saved);
    startReloadMyMissions("updating a mission");
    if (m_deps.open)
        m_deps.open->missionSaved(current);
    co_return std::nullopt;
}

// --- The place -----------------------------------------------------------------------------------

QCoro::Task<> MissionDraftStore::updateLocationFromCoordinates(double latitude, double longitude)
{
    // NaN or infinity is ignored, and the earlier place and address stay.
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        co_return;
    // Only the latest look-up may write the address, so an old address never sits beside new coordinates.
    const QPointer<MissionDraftStore> self(this);
    const LatestRequest::Ticket lookup = m_addressLookups.start();
    update([&](MissionDraftState &s) { s.geolocationExpand = missiondraft::placeOf(latitude, longitude); });
    std::optional<QString> address;
    // The function is copied so that setReverseGeocoder during a look-up cannot destroy the one
    // still running; a new geocoder serves the next look-up.
    if (const missionlinks::ReverseGeocoder geocoder = m_deps.reverseGeocoder) {
        try {
            QCoro::Task<std::optional<QString>> lookUp = geocoder(latitude, longitude);
            address = co_await std::move(lookUp);
        } catch (...) {
            address.reset();
        }
    }
    // If the user picks A and then B, A's answer may arrive last; its ticket is no longer current,
    // so it is discarded.
    if (!self || !m_addressLookups.isCurrent(lookup))
        co_return;
    // A missing, failed or blank answer ends the same way: the address becomes the coordinates as
    // text.
    if (!address || address->trimmed().isEmpty())
        address = MissionDraftSave::coordinateText(latitude, longitude);
    update([&](MissionDraftState &s) { s.address = *address; });
}

// --- What the form models read ------------------------------------------------------------------

void MissionDraftStore::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void MissionDraftStore::setReverseGeocoder(missionlinks::ReverseGeocoder geocoder)
{
    m_deps.reverseGeocoder = std::move(geocoder);
}

// The counterpart of categoryChosen: no category reads as "", and choosing "" sets none.
QString MissionDraftStore::categoryWire() const
{
    return state().category ? state().category->wireValue() : QString();
}

void MissionDraftStore::categoryChosen(const QString &wireValue)
{
    setCategory(missiondraft::categoryOfWire(wireValue));
}

// 0.0 is also a real latitude, so hasPlace() has to be asked before this value is used. The same
// holds for the longitude.
double MissionDraftStore::placeLatitude() const
{
    return state().geolocationExpand ? state().geolocationExpand->latitude().toDouble() : 0.0;
}

double MissionDraftStore::placeLongitude() const
{
    return state().geolocationExpand ? state().geolocationExpand->longitude().toDouble() : 0.0;
}

QString MissionDraftStore::photoThumbnailSource(int index) const
{
    return missiondraft::thumbnailSource(state(), index);
}
