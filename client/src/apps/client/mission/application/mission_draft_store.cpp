// SPDX-License-Identifier: MIT
// MissionDraftStore: the form's fields, its photos and place, what QML reads of them and its save buttons.
#include "mission_draft_store.h"

#include "mission_draft_save.h"

#include "core/missions/mission_failure.h"
#include "core/services/facade/vx_service_client_service.h"
#include "open_mission_store.h"
#include "services/logger/logger.h"

#include <cmath>

namespace {

void removeOpenMedia(OpenMissionStore *open, const QString &fileId)
{
    if (open)
        open->attachmentRemoved(fileId);
}

} // namespace

MissionDraftStore::MissionDraftStore(Dependencies dependencies, QObject *parent)
    : StateStore<MissionDraftState>(parent), m_deps(std::move(dependencies)),
      m_save(std::make_unique<MissionDraftSave>(*this,
                                                MissionDraftSave::Dependencies{
                                                    .backend = m_deps.backend,
                                                    .userId = m_deps.userId,
                                                    .open = m_deps.open,
                                                    .myMissions = m_deps.myMissions,
                                                }))
{
    if (OpenMissionStore *open = m_deps.open) {
        connect(open, &StateStoreBase::stateChanged, this, &MissionDraftStore::loadingChanged);
        connect(open, &OpenMissionStore::missionLoaded, this, &MissionDraftStore::fillFromMission);
        connect(open, &OpenMissionStore::closed, this, [this] { setDeletedMediaIds({}); });
    }
}

MissionDraftStore::~MissionDraftStore() = default;

void MissionDraftStore::fillFromMission(const Mission &mission)
{
    update([&](MissionDraftState &s) {
        s.title = mission.title();
        s.description = mission.description();
        s.category = mission.category();
    });
}

// --- Setters ---------------------------------------------------------------------------------

void MissionDraftStore::setTitle(const QString &title)
{
    update([&](MissionDraftState &s) { s.title = title; });
}

void MissionDraftStore::setDescription(const QString &description)
{
    update([&](MissionDraftState &s) { s.description = description; });
}

void MissionDraftStore::setCategory(std::optional<CategoryEnum> category)
{
    update([&](MissionDraftState &s) { s.category = category; });
}

void MissionDraftStore::setPhotosUploads(std::optional<QList<UploadPart>> uploads)
{
    update([&](MissionDraftState &s) { s.photosUploads = std::move(uploads); });
}

void MissionDraftStore::setPhotoThumbnails(QList<QByteArray> thumbnails)
{
    update([&](MissionDraftState &s) { s.photoThumbnails = std::move(thumbnails); });
}

void MissionDraftStore::setDeletedMediaIds(QList<QString> fileIds)
{
    update([&](MissionDraftState &s) { s.deletedMediaIds = std::move(fileIds); });
}

void MissionDraftStore::resetAddForm()
{
    if (m_deps.open)
        m_deps.open->addFormReset();
    clearNewMissionParts();
}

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
    for (const QString &file : files) {
        QCoro::Task<UploadPart> prepare = missiondraft::preparedPhoto(file);
        parts << co_await std::move(prepare);
        if (!self)
            co_return;
    }
    update([&](MissionDraftState &s) { missiondraft::appendPhotos(s, parts); });
}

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
    update([&](MissionDraftState &s) {
        QList<QString> deleted = s.deletedMediaIds;
        deleted.append(fileId);
        s.deletedMediaIds = std::move(deleted);
    });
    removeOpenMedia(m_deps.open, fileId);
}

QCoro::Task<> MissionDraftStore::deleteMissionAttachmentInstant(QString fileId, QString missionId)
{
    const QPointer<MissionDraftStore> self(this);
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    std::optional<QString> failure;
    try {
        QCoro::Task<Mission> remove = backend->deleteMissionAttachment(fileId, missionId);
        co_await std::move(remove);
    } catch (...) {
        failure = missionfailure::textOf(std::current_exception());
    }
    if (failure) {
        tasklora::Logger::info(QStringLiteral("Delete attachment failed: ") + *failure);
        co_return;
    }
    if (!self)
        co_return;
    removeOpenMedia(m_deps.open, fileId);
    update([&](MissionDraftState &s) {
        QList<QString> deleted = s.deletedMediaIds;
        deleted.removeAll(fileId);
        s.deletedMediaIds = std::move(deleted);
    });
}

// --- Saving ------------------------------------------------------------------------------------------

QCoro::Task<MissionDraftStore::AddMissionResult> MissionDraftStore::addMission()
{
    return m_save->addMission();
}

QCoro::Task<std::optional<QString>> MissionDraftStore::updateMission(Mission mission)
{
    return m_save->updateMission(std::move(mission));
}

bool MissionDraftStore::isUpdating() const
{
    return m_save->isUpdating();
}

// --- The place -----------------------------------------------------------------------------------

QString MissionDraftStore::coordinateText(double latitude, double longitude)
{
    // asprintf formats in the C locale: a point, never a comma, whatever the user's locale.
    return QString::asprintf("%.6f, %.6f", latitude, longitude);
}

QCoro::Task<> MissionDraftStore::updateLocationFromCoordinates(double latitude, double longitude)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        co_return;
    // Only the latest look-up may write the address, so an old address never sits beside new coordinates.
    const QPointer<MissionDraftStore> self(this);
    const LatestRequest::Ticket lookup = m_addressLookups.start();
    update([&](MissionDraftState &s) { s.geolocationExpand = missiondraft::placeOf(latitude, longitude); });
    std::optional<QString> address;
    if (const missionlinks::ReverseGeocoder geocoder = m_deps.reverseGeocoder) {
        try {
            QCoro::Task<std::optional<QString>> lookUp = geocoder(latitude, longitude);
            address = co_await std::move(lookUp);
        } catch (...) {
            address.reset();
        }
    }
    if (!self || !m_addressLookups.isCurrent(lookup))
        co_return;
    if (!address || address->trimmed().isEmpty())
        address = coordinateText(latitude, longitude);
    update([&](MissionDraftState &s) { s.address = *address; });
}

// --- For QML ---------------------------------------------------------------------------------------

void MissionDraftStore::setClock(Clock clock)
{
    m_save->setClock(std::move(clock));
}

void MissionDraftStore::setReverseGeocoder(missionlinks::ReverseGeocoder geocoder)
{
    m_deps.reverseGeocoder = std::move(geocoder);
}

bool MissionDraftStore::isLoading() const
{
    return m_deps.open && m_deps.open->state().isLoading;
}

QString MissionDraftStore::categoryWire() const
{
    return state().category ? state().category->wireValue() : QString();
}

void MissionDraftStore::setCategoryWire(const QString &wireValue)
{
    setCategory(missiondraft::categoryOfWire(wireValue));
}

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
