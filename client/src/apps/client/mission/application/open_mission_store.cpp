// SPDX-License-Identifier: MIT
#include "open_mission_store.h"

#include "core/services/facade/vx_service_client_service.h"

#include <QPointer>

namespace {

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
    setLoading(true);
    std::optional<Mission> mission;
    QList<MissionLink> links;
    bool failed = false;
    try {
        QCoro::Task<Mission> loadMission = backend->missionByIdMissionIdGet(missionId);
        mission = co_await std::move(loadMission);
        if (wanted()) {
            QCoro::Task<PageList<MissionLink>> loadLinks = backend->listMissionLinks(missionId, missionLinksPageSize);
            links = (co_await std::move(loadLinks)).items;
        }
    } catch (...) {
        failed = true;
    }
    if (!wanted())
        co_return std::nullopt;
    if (failed) {
        setLoading(false);
        co_return std::nullopt;
    }

    const QMap<QString, std::optional<QString>> accepted
        = buildAcceptedTaskloristPerChatFromMission(*mission, links, state().acceptedTaskloristPerChat);
    QList<QString> media;
    for (const MediaStorableFile &file : mission->files().value_or(QList<MediaStorableFile>()))
        media.append(file.fileId());
    update([&](OpenMissionState &s) {
        s.statusMission = mission->missionStatus();
        s.mission = mission;
        s.media = media;
        s.missionRequestLinks = links;
        s.acceptedTaskloristPerChat = accepted;
    });
    emit missionLoaded(*mission);

    QCoro::Task<> check = checkLinkInProgress(missionId, self, &m_missionLoads, latest);
    co_await std::move(check);
    if (!wanted())
        co_return std::nullopt;
    setLoading(false);
    co_return mission;
}

QCoro::Task<> OpenMissionStore::checkHasLinkInProgressWithPoster(QString missionId)
{
    QCoro::Task<> check = checkLinkInProgress(std::move(missionId), this, nullptr, {});
    co_await std::move(check);
}

QCoro::Task<> OpenMissionStore::checkLinkInProgress(QString missionId, QPointer<OpenMissionStore> self,
                                                    const LatestRequest *outer, LatestRequest::Ticket outerTicket)
{
    const LatestRequest::Ticket own = m_linkChecks.start();
    const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
    std::optional<MissionLink> link;
    bool failed = false;
    try {
        QCoro::Task<MissionLink> ask = backend->linkInProgressWithPoster(std::move(missionId));
        link = co_await std::move(ask);
    } catch (...) {
        failed = true;
    }
    // `outer` belongs to the store: read only while the store lives.
    if (!self || (outer && !outer->isCurrent(outerTicket)) || !m_linkChecks.isCurrent(own))
        co_return;
    if (failed) {
        update([](OpenMissionState &s) {
            s.hasLinkInProgressMissionPoster.reset();
            s.isLoading = false;
        });
        co_return;
    }
    update([&](OpenMissionState &s) { s.hasLinkInProgressMissionPoster = link; });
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

void OpenMissionStore::setMission(std::optional<Mission> mission)
{
    update([&](OpenMissionState &s) {
        s.mission = std::move(mission);
        s.missionRequestLinks.reset();
    });
}

void OpenMissionStore::setHasLinkMission(std::optional<MissionLink> link)
{
    update([&](OpenMissionState &s) { s.hasLinkMission = std::move(link); });
}

void OpenMissionStore::setMedia(QList<QString> media)
{
    update([&](OpenMissionState &s) { s.media = std::move(media); });
}

void OpenMissionStore::setLoading(bool loading)
{
    update([&](OpenMissionState &s) { s.isLoading = loading; });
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
