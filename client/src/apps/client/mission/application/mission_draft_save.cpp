// SPDX-License-Identifier: MIT
// MissionDraftSave: sending the draft store's form (create, update).
#include "mission_draft_save.h"

#include "core/missions/mission_failure.h"
#include "core/services/facade/vx_service_client_service.h"
#include "my_missions_store.h"
#include "open_mission_store.h"
#include "services/logger/logger.h"

#include <QScopeGuard>
#include <QSet>

#include <stdexcept>

MissionDraftSave::MissionDraftSave(MissionDraftStore &form, Dependencies dependencies)
    : m_store(form), m_deps(std::move(dependencies))
{
}

void MissionDraftSave::setClock(MissionDraftStore::Clock clock)
{
    m_clock = std::move(clock);
}

std::chrono::steady_clock::time_point MissionDraftSave::now() const
{
    return m_clock ? m_clock() : std::chrono::steady_clock::now();
}

void MissionDraftSave::setOpenLoading(bool loading)
{
    if (!m_deps.open)
        return;
    if (loading)
        m_deps.open->actionStarted();
    else
        m_deps.open->actionEnded();
}

void MissionDraftSave::startReloadMyMissions(const char *after)
{
    if (m_deps.myMissions)
        m_deps.myMissions->startReload(after);
}

// --- Creating ----------------------------------------------------------------------------------------

QCoro::Task<MissionDraftStore::AddMissionResult> MissionDraftSave::addMission()
{
    if (m_isSubmitting || (m_submitBlockedUntil && now() < *m_submitBlockedUntil))
        co_return MissionDraftStore::AddMissionResult{};
    m_isSubmitting = true;
    setOpenLoading(true);
    const QPointer<MissionDraftStore> self(&m_store);
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;

    std::optional<Mission> created;
    std::exception_ptr failure;
    try {
        const QString userId = m_deps.userId;
        if (userId.isEmpty())
            throw std::runtime_error("no signed-in user");
        if (!m_store.state().category || !m_store.state().geolocationExpand)
            throw std::runtime_error("mission form without category or place");
        const Geolocation &place = *m_store.state().geolocationExpand;
        QString address = m_store.state().address;
        if (address.isEmpty())
            address = MissionDraftStore::coordinateText(place.latitude().toDouble(), place.longitude().toDouble());
        // What the user wrote and where the mission is stay out of the log.
        tasklora::Logger::debug(QStringLiteral("addMission request: category=") + m_store.state().category->name()
                                + QStringLiteral(", proposalUserId=") + userId);
        QCoro::Task<Mission> create
            = backend->addMission(address, *m_store.state().category, m_store.state().description, place.latitude(),
                                  place.longitude(), m_store.state().title);
        created = co_await std::move(create);
    } catch (...) {
        failure = std::current_exception();
    }

    MissionDraftStore::AddMissionResult result;
    if (created && self) {
        result.mission = created;
        result.outcome = MissionDraftStore::AddMissionOutcome::Created;
        // The mission exists from here on: whatever follows, this call is a success, so that
        // the form is not sent a second time.
        const QList<UploadPart> parts = m_store.state().photosUploads.value_or(QList<UploadPart>());
        if (!parts.isEmpty()) {
            QCoro::Task<missiondraft::AttachmentsSent> upload
                = missiondraft::sendAttachments(backend, parts, {}, created->id());
            const missiondraft::AttachmentsSent sent = co_await std::move(upload);
            if (sent.failure) {
                tasklora::Logger::error(QStringLiteral("Mission created, its photos not uploaded: ")
                                        + missionfailure::textOf(sent.failure));
                result.outcome = MissionDraftStore::AddMissionOutcome::CreatedWithoutPhotos;
                result.notice = qtTrId("mission_Photos_Not_Uploaded");
            }
        }
        if (self) {
            // Posted: a form left before its timer ends must not hand this mission's photos
            // and place to the next one.
            m_store.clearNewMissionParts();
            startReloadMyMissions("adding a mission");
        }
    } else if (created) {
        // Created, but the holder went with its user's scope: nothing more is done on their behalf.
        result.mission = created;
        result.outcome = MissionDraftStore::AddMissionOutcome::Created;
    }

    if (!self) {
        if (failure)
            throw MissionOperationError(missionfailure::textOf(failure));
        co_return result;
    }
    m_isSubmitting = false;
    if (failure)
        m_submitBlockedUntil = now() + MissionDraftStore::submitBlock;
    setOpenLoading(false);
    if (failure)
        throw MissionOperationError(missionfailure::textOf(failure));
    co_return result;
}

// --- Updating ---------------------------------------------------------------------------------------

QCoro::Task<std::optional<QString>> MissionDraftSave::updateMission(Mission mission)
{
    if (m_isUpdating)
        co_return std::nullopt;
    m_isUpdating = true;
    const QPointer<MissionDraftStore> self(&m_store);
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    // Ends the single flight on every way out, also when the holder goes away.
    const auto done = qScopeGuard([this, self] {
        if (self)
            m_isUpdating = false;
    });
    setOpenLoading(true);

    std::exception_ptr failure;
    std::optional<Mission> saved;
    QString formKey;
    try {
        if (!m_store.state().category)
            throw std::runtime_error("mission form without category");
        formKey = QStringList{mission.id(), m_store.state().title, m_store.state().description,
                              m_store.state().category->wireValue()}
                      .join(QChar(0x1f));
        if (m_appliedUpdate == formKey) {
            // A retry after a failed upload or deletion: this form is already on the back end.
            saved = mission;
        } else {
            // Place and address are fixed once the mission exists.
            const MissionUpdate request([&](MissionUpdateBuilder &b) {
                b.setTitle(m_store.state().title)
                    .setDescription(m_store.state().description)
                    .setAddress(mission.address())
                    .setCategory(*m_store.state().category)
                    .setGeolocation(Geolocation([&](GeolocationBuilder &g) {
                        g.setLatitude(mission.geolocation().latitude()).setLongitude(mission.geolocation().longitude());
                    }));
            });
            QCoro::Task<Mission> send = backend->updateMission(mission.id(), request);
            saved = co_await std::move(send);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    if (failure) {
        setOpenLoading(false);
        co_return failure ? std::optional<QString>(missionfailure::textOf(failure)) : std::nullopt;
    }
    m_appliedUpdate = formKey;

    // The new photos and the marked deletions go together; each is awaited on its own so that
    // what succeeded can leave the pending lists even when something else failed.
    const QList<UploadPart> sentParts = m_store.state().photosUploads.value_or(QList<UploadPart>());
    // An attachment marked twice is deleted once: the second request could only fail.
    QList<QString> deletions;
    for (const QString &fileId : m_store.state().deletedMediaIds) {
        if (!deletions.contains(fileId))
            deletions << fileId;
    }
    QCoro::Task<missiondraft::AttachmentsSent> send
        = missiondraft::sendAttachments(backend, sentParts, deletions, saved->id());
    const missiondraft::AttachmentsSent sent = co_await std::move(send);
    failure = sent.failure;
    const bool uploaded = sent.uploaded;
    const QSet<QString> &deleted = sent.deleted;
    if (!self)
        co_return std::nullopt;
    if (uploaded || !deleted.isEmpty()) {
        const QList<UploadPart> gone = uploaded ? sentParts : QList<UploadPart>();
        m_store.forgetSaved(gone, deleted);
    }
    if (failure) {
        setOpenLoading(false);
        co_return missionfailure::textOf(failure);
    }
    m_appliedUpdate.reset();

    std::optional<Mission> reloaded;
    if (const QPointer<OpenMissionStore> open = m_deps.open) {
        QCoro::Task<std::optional<Mission>> reload = open->getMission(saved->id());
        reloaded = co_await std::move(reload);
    }
    if (!self)
        co_return std::nullopt;
    const Mission current = reloaded.value_or(*saved);
    startReloadMyMissions("updating a mission");
    if (m_deps.open)
        m_deps.open->missionSaved(current);
    co_return std::nullopt;
}
