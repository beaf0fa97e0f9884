// SPDX-License-Identifier: MIT
#include "open_mission_store.h"

#include "open_mission_load.h"

#include "core/services/facade/vx_service_client_service.h"

#include <QPointer>

namespace {

// Works on a rebuilt copy; the mission passed in keeps its status.
Mission openMissionWithStatus(const Mission &mission, MissionStatus status)
{
    return mission.rebuild([&](MissionBuilder &b) { b.setMissionStatus(status); });
}

// Lets a load started from QML run to its end on its own.
QCoro::Task<> runOpenMissionTaskToItsEnd(QCoro::Task<> task)
{
    co_await std::move(task);
}

} // namespace

OpenMissionStore::OpenMissionStore(Dependencies dependencies, QObject *parent)
    : StateStore<OpenMissionState>(parent), m_deps(std::move(dependencies))
{
}

OpenMissionStore::~OpenMissionStore() = default;

// Starting a load makes an earlier load or reload outdated. The store may be destroyed or the load
// overtaken wherever other code can run, so wanted() is asked again after the waits, after the
// signal and after the link check is applied.
QCoro::Task<std::optional<Mission>> OpenMissionStore::getMission(QString missionId)
{
    const QPointer<OpenMissionStore> self(this);
    const LatestRequest::Ticket latest = m_missionLoads.start();
    // self comes first because m_missionLoads must not be touched once the store is gone.
    const auto wanted = [&] { return self && m_missionLoads.isCurrent(latest); };
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    // Opens of the same mission while this load runs wait for its answer (see joinMission);
    // they are told when this coroutine ends, however it ends.
    const auto shared = std::make_shared<SharedLoad>();
    shared->missionId = missionId;
    shared->ticket = latest;
    m_sharedLoad = shared;
    // This pointer owns nothing: its deleter only ends the wait. It is declared after shared and
    // so destroyed before it, while the SharedLoad still exists.
    const std::unique_ptr<SharedLoad, void (*)(SharedLoad *)> told(shared.get(),
                                                                   [](SharedLoad *load) { load->done.end(); });
    actionStarted();
    // The three answers need nothing but the mission's id: asked side by side. The link check's
    // answer is still applied after the mission's, as before.
    QCoro::Task<std::optional<Mission>> loadMission = openmissionload::askMission(backend, missionId);
    QCoro::Task<std::optional<QList<MissionLink>>> loadLinks = openmissionload::askLinks(backend, missionId);
    // The link check has its own ticket, so a checkHasLinkInProgressWithPoster started during this
    // load wins over the answer fetched here.
    const LatestRequest::Ticket ownCheck = m_linkChecks.start();
    QCoro::Task<openmissionload::LinkCheck> check = openmissionload::askLinkInProgress(backend, missionId);
    std::optional<Mission> mission = co_await std::move(loadMission);
    std::optional<QList<MissionLink>> links = co_await std::move(loadLinks);
    openmissionload::LinkCheck checked = co_await std::move(check);
    // An unwanted load does not clear isLoading, which by now belongs to the newer load or was
    // cleared by the close. Its joiners get none.
    if (!wanted())
        co_return std::nullopt;
    if (!mission || !links) {
        actionEnded();
        co_return std::nullopt;
    }

    // Built from the state as it is after the waits, so changes made to the map while the load ran
    // are kept.
    const QMap<QString, std::optional<QString>> accepted
        = openmissionload::acceptedWorkerPerChat(*mission, *links, state().acceptedTaskloristPerChat);
    const QList<QString> media = openmissionload::storedFileIdsOf(*mission);
    update([&](OpenMissionState &s) {
        s.statusMission = mission->missionStatus();
        s.mission = mission;
        s.media = media;
        s.missionRequestLinks = *links;
        s.acceptedTaskloristPerChat = accepted;
    });
    emit missionLoaded(*mission);
    // A slot connected to missionLoaded can close the mission or open another one before emit
    // returns.
    if (!wanted())
        co_return std::nullopt;
    applyLinkCheck(checked, ownCheck);
    if (!wanted())
        co_return std::nullopt;
    actionEnded();
    // Set only on full success and before the wait ends, so joiners resume with the mission in
    // place; the earlier exits leave it none.
    shared->result = mission;
    co_return mission;
}

QCoro::Task<std::optional<Mission>> OpenMissionStore::joinMission(QString missionId)
{
    // The local copy keeps this load's record alive even when a newer getMission replaces
    // m_sharedLoad.
    const std::shared_ptr<SharedLoad> running = m_sharedLoad;
    // Only a running, still current load of the same mission is joined. If A was loading and B has
    // been opened since, A's ticket is outdated and a new open of A loads again.
    if (!running || running->missionId != missionId || running->done.ended().isFinished()
        || !m_missionLoads.isCurrent(running->ticket)) {
        QCoro::Task<std::optional<Mission>> load = getMission(std::move(missionId));
        std::optional<Mission> mission = co_await std::move(load);
        co_return mission;
    }
    QFuture<void> ended = running->done.ended();
    co_await ended;
    // None when the joined load failed or was overtaken; it is not tried again. Nothing here
    // touches the store after the wait, so it may be gone by then.
    co_return running->result;
}

QCoro::Task<std::optional<Mission>> OpenMissionStore::reopenMission(QString missionId)
{
    const std::shared_ptr<SharedLoad> running = m_sharedLoad;
    const bool loadRuns = running && running->missionId == missionId && !running->done.ended().isFinished()
        && m_missionLoads.isCurrent(running->ticket);
    // A running load of this mission is joined, and a mission that is not the open one gets a full
    // load with its loading state. Only the mission already shown goes on to the quiet reload
    // below.
    if (loadRuns || openMissionId() != missionId) {
        QCoro::Task<std::optional<Mission>> load = joinMission(std::move(missionId));
        std::optional<Mission> loaded = co_await std::move(load);
        co_return loaded;
    }
    const QPointer<OpenMissionStore> self(this);
    // Neither cancels the holder's loads and link checks nor is kept by them: a later one wins.
    const LatestRequest::Ticket loads = m_missionLoads.current();
    const LatestRequest::Ticket checks = m_linkChecks.current();
    // Outdates earlier reloads only; loads have their own counter.
    const LatestRequest::Ticket own = m_reopens.start();
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    QCoro::Task<std::optional<Mission>> askingMission = openmissionload::askMission(backend, missionId);
    QCoro::Task<std::optional<QList<MissionLink>>> askingLinks = openmissionload::askLinks(backend, missionId);
    QCoro::Task<openmissionload::LinkCheck> askingCheck = openmissionload::askLinkInProgress(backend, missionId);
    const std::optional<Mission> mission = co_await std::move(askingMission);
    const std::optional<QList<MissionLink>> links = co_await std::move(askingLinks);
    const openmissionload::LinkCheck checked = co_await std::move(askingCheck);
    // The tickets catch a newer load, a close or a newer reload. The id is compared as well
    // because panelClosed, for one, empties the mission without touching any ticket.
    if (!self || !m_missionLoads.isCurrent(loads) || !m_reopens.isCurrent(own) || openMissionId() != missionId)
        co_return std::nullopt;
    if (!mission || !links)
        co_return std::nullopt;
    // A failed check keeps the held link, and a check started during the reload takes precedence
    // over this one.
    const bool checkWanted = !checked.failed && m_linkChecks.isCurrent(checks);
    const QMap<QString, std::optional<QString>> accepted
        = openmissionload::acceptedWorkerPerChat(*mission, *links, state().acceptedTaskloristPerChat);
    // media is left out on purpose of the edit form: file ids taken out by attachmentRemoved would
    // otherwise come back.
    update([&](OpenMissionState &s) {
        s.statusMission = mission->missionStatus();
        s.mission = mission;
        s.missionRequestLinks = *links;
        s.acceptedTaskloristPerChat = accepted;
        if (checkWanted)
            s.hasLinkInProgressMissionPoster = checked.link;
    });
    co_return mission;
}

void OpenMissionStore::applyLinkCheck(const openmissionload::LinkCheck &checked, LatestRequest::Ticket own)
{
    // A later check has started, so its answer decides.
    if (!m_linkChecks.isCurrent(own))
        return;
    // The held link is dropped on failure, as it may concern the poster of a mission opened
    // earlier.
    if (checked.failed) {
        update([](OpenMissionState &s) {
            s.hasLinkInProgressMissionPoster.reset();
            s.isLoading = false;
        });
        return;
    }
    update([&](OpenMissionState &s) { s.hasLinkInProgressMissionPoster = checked.link; });
}

QCoro::Task<> OpenMissionStore::checkHasLinkInProgressWithPoster(QString missionId)
{
    const QPointer<OpenMissionStore> self(this);
    const LatestRequest::Ticket own = m_linkChecks.start();
    QCoro::Task<openmissionload::LinkCheck> ask
        = openmissionload::askLinkInProgress(m_deps.backend, std::move(missionId));
    // The store may be destroyed during this wait, hence the test of self before the answer is
    // applied.
    const openmissionload::LinkCheck checked = co_await std::move(ask);
    if (self)
        applyLinkCheck(checked, own);
}

void OpenMissionStore::clearChatMissionContext()
{
    // The link in progress with the poster and isLoading are left as they are.
    update([](OpenMissionState &s) {
        s.media = {};
        s.statusMission.reset();
        s.mission.reset();
        s.hasLinkMission.reset();
        s.missionRequestLinks.reset();
    });
}

void OpenMissionStore::panelClosed()
{
    forgetPanelMission();
}

void OpenMissionStore::mobilePanelOpened()
{
    forgetPanelMission();
}

void OpenMissionStore::forgetPanelMission()
{
    // Unlike clearChatMissionContext, this keeps statusMission.
    update([](OpenMissionState &s) {
        s.mission.reset();
        s.missionRequestLinks.reset();
        s.media = {};
        s.hasLinkMission.reset();
    });
}

void OpenMissionStore::editFormClosed()
{
    // Unlike forgetPanelMission, this keeps hasLinkMission, the worker's own request.
    update([](OpenMissionState &s) {
        s.mission.reset();
        s.missionRequestLinks.reset();
        s.media = {};
    });
}

void OpenMissionStore::editFormKeptStoredFiles(QList<QString> fileIds)
{
    update([&](OpenMissionState &s) { s.media = std::move(fileIds); });
}

void OpenMissionStore::myMissionsLoadStarted()
{
    update([](OpenMissionState &s) { s.media = {}; });
}

void OpenMissionStore::actionStarted()
{
    update([](OpenMissionState &s) { s.isLoading = true; });
}

void OpenMissionStore::actionEnded()
{
    update([](OpenMissionState &s) { s.isLoading = false; });
}

void OpenMissionStore::requestSent(MissionLink link)
{
    update([&](OpenMissionState &s) { s.hasLinkMission = std::move(link); });
}

std::optional<Mission> OpenMissionStore::workerAccepted(const QString &chatId, const QString &workerId)
{
    std::optional<Mission> updated;
    update([&](OpenMissionState &s) {
        // With no open mission, updated stays none and so does s.mission; the status and the chat
        // map below still change.
        if (s.mission)
            updated = openMissionWithStatus(*s.mission, MissionStatus::inProgress);
        QMap<QString, std::optional<QString>> accepted = s.acceptedTaskloristPerChat;
        // With requests in chats c1 and c2 and the worker u2 accepted in c2, both entries are
        // removed and c2 -> u2 is put in. Chats outside these requests keep theirs.
        for (const MissionLink &other : s.missionRequestLinks.value_or(QList<MissionLink>())) {
            if (other.chatId() && !other.chatId()->isEmpty())
                accepted.remove(*other.chatId());
        }
        // Must follow the loop, which would remove this entry again when the chat belongs to one
        // of the requests.
        accepted.insert(chatId, workerId);
        s.mission = updated;
        s.statusMission = MissionStatus(MissionStatus::inProgress);
        s.acceptedTaskloristPerChat = std::move(accepted);
        s.isLoading = false;
    });
    return updated;
}

std::optional<Mission> OpenMissionStore::workerDropped(const QString &chatId)
{
    return publishedAgain(chatId);
}

std::optional<Mission> OpenMissionStore::missionDropped()
{
    return publishedAgain(std::nullopt);
}

std::optional<Mission> OpenMissionStore::publishedAgain(const std::optional<QString> &chatWithoutWorker)
{
    std::optional<Mission> updated;
    update([&](OpenMissionState &s) {
        if (s.mission)
            updated = openMissionWithStatus(*s.mission, MissionStatus::published);
        // workerDropped passes its chat and that entry goes; missionDropped passes none and the
        // map stays whole.
        if (chatWithoutWorker) {
            QMap<QString, std::optional<QString>> perChat = s.acceptedTaskloristPerChat;
            perChat.remove(*chatWithoutWorker);
            s.acceptedTaskloristPerChat = std::move(perChat);
        }
        s.mission = updated;
        s.statusMission = MissionStatus(MissionStatus::published);
        s.isLoading = false;
    });
    return updated;
}

void OpenMissionStore::attachmentRemoved(const QString &fileId)
{
    update([&](OpenMissionState &s) {
        QList<QString> media = s.media;
        // An id that is not in the list changes nothing.
        media.removeAll(fileId);
        s.media = std::move(media);
    });
}

void OpenMissionStore::addFormReset()
{
    update([](OpenMissionState &s) {
        s.mission.reset();
        s.missionRequestLinks.reset();
        s.media = {};
    });
}

void OpenMissionStore::missionSaved(const Mission &mission)
{
    const QList<QString> media = openmissionload::storedFileIdsOf(mission);
    // Requests, statusMission and accepted workers stay as they were; only the record, its files
    // and the loading flag change.
    update([&](OpenMissionState &s) {
        s.media = media;
        s.mission = mission;
        s.isLoading = false;
    });
}

void OpenMissionStore::closeOpenMission()
{
    // Makes a running getMission or reopenMission unwanted. Such a load then ends without clearing
    // isLoading, so the update below has to do it.
    m_missionLoads.drop();
    update([](OpenMissionState &s) {
        s.mission.reset();
        s.missionRequestLinks.reset();
        s.media = {};
        s.isLoading = false;
    });
    // Emitted last, so that listeners find the mission and its files already gone from the state.
    emit closed();
}

void OpenMissionStore::openMission(const QString &missionId)
{
    // The lambda captures nothing and takes its values as parameters: a coroutine keeps its
    // parameters in its own frame, whereas captures would go with run when openMission returns.
    auto run = [](QPointer<OpenMissionStore> self, QString id) -> QCoro::Task<> {
        QCoro::Task<std::optional<Mission>> load = self->getMission(std::move(id));
        co_await std::move(load);
    };
    runOpenMissionTaskToItsEnd(run(this, missionId));
}
