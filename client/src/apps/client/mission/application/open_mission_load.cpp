// SPDX-License-Identifier: MIT
#include "open_mission_load.h"

#include "core/services/facade/vx_service_client_service.h"

namespace openmissionload {

// The coroutine holds its own shared pointer to the back end, so the service stays alive even if
// the store that asked is destroyed during the request.
QCoro::Task<std::optional<Mission>> askMission(std::shared_ptr<VxServiceClientService> backend, QString missionId)
{
    try {
        QCoro::Task<Mission> ask = backend->missionByIdMissionIdGet(std::move(missionId));
        Mission mission = co_await std::move(ask);
        co_return mission;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QList<MissionLink>>> askLinks(std::shared_ptr<VxServiceClientService> backend,
                                                        QString missionId)
{
    try {
        // No further page is requested: of 620 links the first 500 are returned.
        QCoro::Task<PageList<MissionLink>> ask = backend->listMissionLinks(std::move(missionId), missionLinksPageSize);
        PageList<MissionLink> page = co_await std::move(ask);
        co_return page.items;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<LinkCheck> askLinkInProgress(std::shared_ptr<VxServiceClientService> backend, QString missionId)
{
    LinkCheck checked;
    try {
        QCoro::Task<MissionLink> ask = backend->linkInProgressWithPoster(std::move(missionId));
        checked.link = co_await std::move(ask);
    } catch (...) {
        // The flag lets callers treat a failure differently: applyLinkCheck forgets the held link,
        // reopenMission keeps it.
        checked.failed = true;
    }
    co_return checked;
}

QMap<QString, std::optional<QString>> acceptedWorkerPerChat(const Mission &mission, const QList<MissionLink> &links,
                                                            const QMap<QString, std::optional<QString>> &current)
{
    QMap<QString, std::optional<QString>> map = current;
    // Without links there are no chats to update, so the map stays as it is even when the mission
    // has an accepted user.
    if (links.isEmpty())
        return map;
    // Clears this mission's chats before one is put back. With c1 -> u1 and x -> u5 held, links
    // for c1 (u1) and c2 (u2), and u2 accepted, c1 goes, c2 -> u2 is added and x stays.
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

QList<QString> storedFileIdsOf(const Mission &mission)
{
    QList<QString> ids;
    // A mission without a file list counts as one with no files.
    for (const MediaStorableFile &file : mission.files().value_or(QList<MediaStorableFile>()))
        ids.append(file.fileId());
    return ids;
}

} // namespace openmissionload
