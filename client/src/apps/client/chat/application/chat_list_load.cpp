// SPDX-License-Identifier: MIT
#include "chat_list_load.h"

#include "chat_list_fetch.h"
#include "chat_provider.h"

#include "core/services/facade/vx_service_client_service.h"
#include "helpers/exception_text.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

#include <algorithm>
#include <vector>

using tasklora::Logger;

QCoro::Task<> ChatListLoad::load()
{
    // `c` is read only while the guard holds: the load goes with its provider.
    ChatProvider *c = &m_lists;
    QPointer<ChatProvider> self(c);
    const LatestRequest::Ticket ticket = c->m_requests.current();
    // Nothing is applied once the provider is gone or was reset meanwhile.
    const auto wanted = [&self, c, ticket] { return self && c->m_requests.isCurrent(ticket); };
    const auto backend = c->m_deps.backend;
    const ChatProvider::MissionAccess missions = c->m_deps.missions;
    {
        ChatProvider::State s = c->state();
        s.isListLoading = false;
        s.isListRefreshing = true;
        s.loadFailure.reset();
        c->publish(std::move(s));
    }
    try {
        const PageList<Chat> page = co_await backend->listChats();
        if (!wanted())
            co_return;
        const PageList<MissionLink> own = co_await backend->listMissionRequestsByUser();
        if (!wanted())
            co_return;
        const QString me = c->userId();
        const std::optional<QString> userId = me.isEmpty() ? std::nullopt : std::optional<QString>(me);

        QStringList order;
        QHash<QString, Chat> chats;
        for (const Chat &chat : page.items) {
            if (chats.contains(chat.id()))
                continue;
            order << chat.id();
            chats.insert(chat.id(), chat);
        }
        // Chats reached only through the user's own requests.
        for (const MissionLink &link : own.items) {
            const QString chatId = link.chatId().value_or(QString());
            if (chatId.isEmpty() || chats.contains(chatId))
                continue;
            try {
                const Chat chat = co_await backend->chatById(chatId);
                if (!wanted())
                    co_return;
                order << chatId;
                chats.insert(chatId, chat);
            } catch (...) {
                if (!wanted())
                    co_return;
            }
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
        // Missions, their links and the unread counts are all requested at once and awaited
        // together; a failing one leaves its item out (a count reads as zero).
        std::vector<QCoro::Task<std::optional<Mission>>> missionTasks;
        std::vector<QCoro::Task<std::optional<QList<MissionLink>>>> linkTasks;
        for (const QString &missionId : std::as_const(missionIds)) {
            missionTasks.push_back(ChatListFetch::mission(missions.missionById, missionId));
            linkTasks.push_back(ChatListFetch::missionLinks(missions.missionLinks, missionId));
        }
        const bool signedIn = !c->userId().isEmpty();
        std::vector<QCoro::Task<qint64>> countTasks;
        if (signedIn)
            for (const QString &chatId : std::as_const(order))
                countTasks.push_back(ChatListFetch::unreadCount(backend, chatId));

        QHash<QString, Mission> loadedMissions;
        QHash<QString, QList<MissionLink>> linksOfMission;
        for (qsizetype i = 0; i < missionIds.size(); ++i) {
            const QString &missionId = missionIds[i];
            if (std::optional<Mission> mission = co_await std::move(missionTasks[i]))
                loadedMissions.insert(missionId, std::move(*mission));
            if (!wanted())
                co_return;
            QList<MissionLink> links;
            for (const MissionLink &link : own.items)
                if (link.missionId() == missionId)
                    links << link;
            if (const std::optional<QList<MissionLink>> fetched = co_await std::move(linkTasks[i])) {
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
                co_return;
            linksOfMission.insert(missionId, links);
        }
        QList<qint64> counts;
        for (QCoro::Task<qint64> &task : countTasks) {
            counts << co_await std::move(task);
            if (!wanted())
                co_return;
        }

        QList<ChatLinkRow> rows;
        for (const QString &chatId : std::as_const(order)) {
            const Chat &chat = *chats.constFind(chatId);
            const QString missionId = missionOfChat.value(chatId);
            std::optional<Mission> mission;
            if (!missionId.isEmpty() && loadedMissions.contains(missionId))
                mission = *loadedMissions.constFind(missionId);
            const auto link = ChatListResolution::missionLinkForCurrentUser(chatId, userId, mission, own.items);
            rows << ChatListResolution::buildChatLinkRow(chat, userId, link, mission,
                                                         missionId.isEmpty() ? QList<MissionLink>{}
                                                                             : linksOfMission.value(missionId));
        }
        const ResolvedChatLists resolved = ChatListResolution::resolveChatLists(userId, rows);
        c->m_chatIdAliases = resolved.chatIdAliases;
        c->m_chatIds = resolved.chatIds;
        ChatProvider::State s = c->state();
        s.chats = resolved.chats;
        s.archivedChats = resolved.archivedChats;
        s.isListLoading = false;
        s.isListRefreshing = false;
        s.canLoadMoreChats = page.items.size() == s.chatPageSize;
        s.chatPageIndex = 1;
        if (signedIn) {
            // The lists and their counts show together.
            s.unreadCounts = c->countsByCanonicalId(order, counts);
            s.totalUnreadCount = 0;
            for (const int count : std::as_const(s.unreadCounts))
                s.totalUnreadCount += count;
        } else {
            s.unreadCounts.clear();
            s.totalUnreadCount = 0;
        }
        c->publish(std::move(s));

        co_await c->m_listeners->listen(c->m_chatIds);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        Logger::error(QStringLiteral("Failed to load chats"), exceptionText(error));
        if (!wanted())
            co_return;
        ChatProvider::State s = c->state();
        s.isListLoading = false;
        s.isListRefreshing = false;
        s.loadFailure = FailureStatus::of(error);
        c->publish(std::move(s));
    }
}
