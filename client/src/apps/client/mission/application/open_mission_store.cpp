// SPDX-License-Identifier: MIT
#include "open_mission_store.h"

#include "core/services/facade/vx_service_client_service.h"

#include <QPointer>

namespace {

Mission openMissionWithStatus(const Mission &mission, MissionStatus status)
{
    return mission.rebuild([&](MissionBuilder &b) { b.setMissionStatus(status); });
}

QList<QString> storedFileIdsOf(const Mission &mission)
{
    QList<QString> ids;
    for (const MediaStorableFile &file : mission.files().value_or(QList<MediaStorableFile>()))
        ids.append(file.fileId());
    return ids;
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

QCoro::Task<std::optional<Mission>> OpenMissionStore::getMission(QString missionId)
{
    const QPointer<OpenMissionStore> self(this);
    const LatestRequest::Ticket latest = m_missionLoads.start();
    const auto wanted = [&] { return self && m_missionLoads.isCurrent(latest); };
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    // Opens of the same mission while this load runs wait for its answer (see joinMission);
    // they are told when this coroutine ends, however it ends.
    const auto shared = std::make_shared<SharedLoad>();
    shared->missionId = missionId;
    shared->ticket = latest;
    m_sharedLoad = shared;
    const std::unique_ptr<SharedLoad, void (*)(SharedLoad *)> told(shared.get(),
                                                                   [](SharedLoad *load) { load->done.end(); });
    actionStarted();
    // The three answers need nothing but the mission's id: asked side by side. The link check's
    // answer is still applied after the mission's, as before.
    QCoro::Task<std::optional<Mission>> loadMission = askMission(backend, missionId);
    QCoro::Task<std::optional<QList<MissionLink>>> loadLinks = askLinks(backend, missionId);
    const LatestRequest::Ticket ownCheck = m_linkChecks.start();
    QCoro::Task<LinkCheck> check = askLinkInProgress(backend, missionId);
    std::optional<Mission> mission = co_await std::move(loadMission);
    std::optional<QList<MissionLink>> links = co_await std::move(loadLinks);
    LinkCheck checked = co_await std::move(check);
    if (!wanted())
        co_return std::nullopt;
    if (!mission || !links) {
        actionEnded();
        co_return std::nullopt;
    }

    const QMap<QString, std::optional<QString>> accepted
        = buildAcceptedTaskloristPerChatFromMission(*mission, *links, state().acceptedTaskloristPerChat);
    const QList<QString> media = storedFileIdsOf(*mission);
    update([&](OpenMissionState &s) {
        s.statusMission = mission->missionStatus();
        s.mission = mission;
        s.media = media;
        s.missionRequestLinks = *links;
        s.acceptedTaskloristPerChat = accepted;
    });
    emit missionLoaded(*mission);
    if (!wanted())
        co_return std::nullopt;
    applyLinkCheck(checked, ownCheck);
    if (!wanted())
        co_return std::nullopt;
    actionEnded();
    shared->result = mission;
    co_return mission;
}

QCoro::Task<std::optional<Mission>> OpenMissionStore::joinMission(QString missionId)
{
    const std::shared_ptr<SharedLoad> running = m_sharedLoad;
    if (!running || running->missionId != missionId || running->done.ended().isFinished()
        || !m_missionLoads.isCurrent(running->ticket)) {
        QCoro::Task<std::optional<Mission>> load = getMission(std::move(missionId));
        std::optional<Mission> mission = co_await std::move(load);
        co_return mission;
    }
    QFuture<void> ended = running->done.ended();
    co_await ended;
    co_return running->result;
}

QCoro::Task<std::optional<Mission>> OpenMissionStore::askMission(std::shared_ptr<VxServiceClientService> backend,
                                                                 QString missionId)
{
    try {
        QCoro::Task<Mission> ask = backend->missionByIdMissionIdGet(std::move(missionId));
        Mission mission = co_await std::move(ask);
        co_return mission;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QList<MissionLink>>>
OpenMissionStore::askLinks(std::shared_ptr<VxServiceClientService> backend, QString missionId)
{
    try {
        QCoro::Task<PageList<MissionLink>> ask = backend->listMissionLinks(std::move(missionId), missionLinksPageSize);
        PageList<MissionLink> page = co_await std::move(ask);
        co_return page.items;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<OpenMissionStore::LinkCheck>
OpenMissionStore::askLinkInProgress(std::shared_ptr<VxServiceClientService> backend, QString missionId)
{
    LinkCheck checked;
    try {
        QCoro::Task<MissionLink> ask = backend->linkInProgressWithPoster(std::move(missionId));
        checked.link = co_await std::move(ask);
    } catch (...) {
        checked.failed = true;
    }
    co_return checked;
}

void OpenMissionStore::applyLinkCheck(const LinkCheck &checked, LatestRequest::Ticket own)
{
    if (!m_linkChecks.isCurrent(own))
        return;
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
    QCoro::Task<LinkCheck> ask = askLinkInProgress(m_deps.backend, std::move(missionId));
    const LinkCheck checked = co_await std::move(ask);
    if (self)
        applyLinkCheck(checked, own);
}

QMap<QString, std::optional<QString>>
OpenMissionStore::buildAcceptedTaskloristPerChatFromMission(const Mission &mission, const QList<MissionLink> &links,
                                                            const QMap<QString, std::optional<QString>> &current)
{
    QMap<QString, std::optional<QString>> map = current;
    if (links.isEmpty())
        return map;
    for (const MissionLink &link : links) {
        if (link.chatId() && !link.chatId()->isEmpty())
            map.remove(*link.chatId());
    }
    const std::optional<LimitedUser> &accepted = mission.acceptedUser();
    if (!accepted)
        return map;
    // Only the accepted worker's first link counts, even when it has no chat.
    for (const MissionLink &link : links) {
        if (link.requestorUser().id() != accepted->id())
            continue;
        if (link.chatId() && !link.chatId()->isEmpty())
            map.insert(*link.chatId(), accepted->id());
        break;
    }
    return map;
}

void OpenMissionStore::clearChatMissionContext()
{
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
    update([](OpenMissionState &s) {
        s.mission.reset();
        s.missionRequestLinks.reset();
        s.media = {};
        s.hasLinkMission.reset();
    });
}

void OpenMissionStore::editFormClosed()
{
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
        if (s.mission)
            updated = openMissionWithStatus(*s.mission, MissionStatus::inProgress);
        QMap<QString, std::optional<QString>> accepted = s.acceptedTaskloristPerChat;
        for (const MissionLink &other : s.missionRequestLinks.value_or(QList<MissionLink>())) {
            if (other.chatId() && !other.chatId()->isEmpty())
                accepted.remove(*other.chatId());
        }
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
    const QList<QString> media = storedFileIdsOf(mission);
    update([&](OpenMissionState &s) {
        s.media = media;
        s.mission = mission;
        s.isLoading = false;
    });
}

void OpenMissionStore::closeOpenMission()
{
    m_missionLoads.drop();
    update([](OpenMissionState &s) {
        s.mission.reset();
        s.missionRequestLinks.reset();
        s.media = {};
        s.isLoading = false;
    });
    emit closed();
}

void OpenMissionStore::openMission(const QString &missionId)
{
    auto run = [](QPointer<OpenMissionStore> self, QString id) -> QCoro::Task<> {
        QCoro::Task<std::optional<Mission>> load = self->getMission(std::move(id));
        co_await std::move(load);
    };
    runOpenMissionTaskToItsEnd(run(this, missionId));
}
