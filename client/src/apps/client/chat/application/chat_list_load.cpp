// SPDX-License-Identifier: MIT
#include "chat_list_load.h"

#include "chat_list_fetch.h"

#include "core/services/facade/vx_service_client_service.h"

#include <algorithm>
#include <vector>

namespace ChatListLoad {

QCoro::Task<std::optional<Loaded>> load(Inputs inputs, std::function<bool()> wanted)
{
    const std::shared_ptr<VxServiceClientService> backend = inputs.backend;
    const MissionAccess &missions = inputs.missions;
    // Neither list needs the other: both are asked at once.
    QCoro::Task<PageList<Chat>> pageAnswer = backend->listChats();
    QCoro::Task<PageList<MissionLink>> ownAnswer = backend->listMissionRequestsByUser();
    const PageList<Chat> page = co_await std::move(pageAnswer);
    if (!wanted())
        co_return std::nullopt;
    const PageList<MissionLink> own = co_await std::move(ownAnswer);
    if (!wanted())
        co_return std::nullopt;
    const QString &me = inputs.userId;
    const std::optional<QString> userId = me.isEmpty() ? std::nullopt : std::optional<QString>(me);

    QStringList order;
    QHash<QString, Chat> chats;
    for (const Chat &chat : page.items) {
        if (chats.contains(chat.id()))
            continue;
        order << chat.id();
        chats.insert(chat.id(), chat);
    }
    // Chats reached only through the user's own requests, all asked at once and taken in the
    // links' order; a failing one is left out.
    QStringList extraIds;
    for (const MissionLink &link : own.items) {
        const QString chatId = link.chatId().value_or(QString());
        if (!chatId.isEmpty() && !chats.contains(chatId) && !extraIds.contains(chatId))
            extraIds << chatId;
    }
    std::vector<QCoro::Task<std::optional<Chat>>> extraTasks;
    for (const QString &chatId : std::as_const(extraIds))
        extraTasks.push_back(ChatListFetch::chat(backend, chatId));
    // The listed chats' counts need only their ids: asked beside the extra chats. A count the
    // caller keeps already (its chat's socket has counted since) is not asked again.
    const bool signedIn = userId.has_value();
    QStringList countedIds;
    std::vector<QCoro::Task<qint64>> countTasks;
    const auto askCount = [&](const QString &chatId) {
        if (!signedIn || (inputs.countKnown && inputs.countKnown(chatId)))
            return;
        countedIds << chatId;
        countTasks.push_back(ChatListFetch::unreadCount(backend, chatId));
    };
    for (const QString &chatId : std::as_const(order))
        askCount(chatId);
    for (qsizetype i = 0; i < extraIds.size(); ++i) {
        std::optional<Chat> chat = co_await std::move(extraTasks[size_t(i)]);
        if (!wanted())
            co_return std::nullopt;
        if (!chat)
            continue;
        order << extraIds[i];
        chats.insert(extraIds[i], std::move(*chat));
        askCount(extraIds[i]);
    }

    QStringList missionIds;
    QHash<QString, QString> missionOfChat;
    for (const QString &chatId : std::as_const(order)) {
        const QString missionId
            = ChatListResolution::effectiveMissionIdForChat(*chats.constFind(chatId), userId, own.items);
        missionOfChat.insert(chatId, missionId);
        if (!missionId.isEmpty() && !missionIds.contains(missionId))
            missionIds << missionId;
    }
    // Missions and their links are all requested at once and awaited together with the counts;
    // a failing one leaves its item out (a count reads as zero).
    std::vector<QCoro::Task<std::optional<Mission>>> missionTasks;
    std::vector<QCoro::Task<std::optional<QList<MissionLink>>>> linkTasks;
    for (const QString &missionId : std::as_const(missionIds)) {
        missionTasks.push_back(ChatListFetch::mission(missions.missionById, missionId));
        linkTasks.push_back(ChatListFetch::missionLinks(missions.missionLinks, missionId));
    }

    QHash<QString, Mission> loadedMissions;
    QHash<QString, QList<MissionLink>> linksOfMission;
    for (qsizetype i = 0; i < missionIds.size(); ++i) {
        const QString &missionId = missionIds[i];
        std::optional<Mission> mission = co_await std::move(missionTasks[i]);
        if (mission)
            loadedMissions.insert(missionId, std::move(*mission));
        if (!wanted())
            co_return std::nullopt;
        QList<MissionLink> links;
        for (const MissionLink &link : own.items)
            if (link.missionId() == missionId)
                links << link;
        const std::optional<QList<MissionLink>> fetched = co_await std::move(linkTasks[i]);
        if (fetched) {
            for (const MissionLink &link : *fetched) {
                const auto at = std::find_if(links.begin(), links.end(),
                                             [&](const MissionLink &l) { return l.id() == link.id(); });
                if (at != links.end())
                    *at = link;
                else
                    links << link;
            }
        }
        if (!wanted())
            co_return std::nullopt;
        linksOfMission.insert(missionId, links);
    }
    Loaded loaded;
    for (QCoro::Task<qint64> &task : countTasks) {
        loaded.counts << co_await std::move(task);
        if (!wanted())
            co_return std::nullopt;
    }
    loaded.countedIds = countedIds;
    for (const QString &chatId : std::as_const(order))
        loaded.records.insert(chatId, *chats.constFind(chatId));

    QList<ChatLinkRow> rows;
    for (const QString &chatId : std::as_const(order)) {
        const Chat &chat = *chats.constFind(chatId);
        const QString missionId = missionOfChat.value(chatId);
        std::optional<Mission> mission;
        if (!missionId.isEmpty() && loadedMissions.contains(missionId))
            mission = *loadedMissions.constFind(missionId);
        const auto link = ChatListResolution::missionLinkForCurrentUser(chatId, userId, mission, own.items);
        rows << ChatListResolution::buildChatLinkRow(
            chat, userId, link, mission, missionId.isEmpty() ? QList<MissionLink>{} : linksOfMission.value(missionId));
    }
    loaded.lists = ChatListResolution::resolveChatLists(userId, rows);
    loaded.pageSize = page.items.size();
    co_return loaded;
}

} // namespace ChatListLoad
