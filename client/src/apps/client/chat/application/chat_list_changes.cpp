// SPDX-License-Identifier: MIT
#include "chat_list_changes.h"

#include <algorithm>

ChatListChanges::Frame ChatListChanges::frameOf(const WebsocketRecieveMessage &record)
{
    if (const auto *m = record.as<WebsocketRecieveTextMessage>())
        return {Frame::Kind::message, m->sentBy, m->createdAt};
    if (const auto *m = record.as<WebsocketRecieveImageMessage>())
        return {Frame::Kind::message, m->sentBy, m->createdAt};
    if (const auto *m = record.as<WebsocketRecieveVoiceMessage>())
        return {Frame::Kind::message, m->sentBy, m->createdAt};
    if (const auto *m = record.as<WebsocketRecieveReadMessage>())
        return {Frame::Kind::read, m->sentBy, std::nullopt};
    return {};
}

bool ChatListChanges::touchLastMessage(ChatListState &s, const QString &chatId, const DateTime &at)
{
    bool changed = false;
    for (QList<ChatSummaryPtr> *list : {&s.chats, &s.archivedChats}) {
        bool listChanged = false;
        for (ChatSummaryPtr &summary : *list) {
            if (summary->chatId != chatId
                || (summary->lastMessageAt && summary->lastMessageAt->compareInstant(at) >= 0))
                continue;
            auto next = std::make_shared<ChatSummary>(*summary);
            next->lastMessageAt = at;
            if (next->activityAt.compareInstant(at) < 0)
                next->activityAt = at;
            summary = std::move(next);
            listChanged = true;
        }
        if (!listChanged)
            continue;
        // Newest first, as a load sorts them.
        std::stable_sort(list->begin(), list->end(), [](const ChatSummaryPtr &a, const ChatSummaryPtr &b) {
            return a->activityAt.compareInstant(b->activityAt) > 0;
        });
        changed = true;
    }
    return changed;
}

namespace {

int chatListTotalOf(const QHash<QString, int> &counts)
{
    int total = 0;
    for (const int count : counts)
        total += count;
    return total;
}

} // namespace

void ChatListChanges::setUnreadCounts(ChatListState &s, QHash<QString, int> counts)
{
    s.totalUnreadCount = chatListTotalOf(counts);
    s.unreadCounts = std::move(counts);
}

void ChatListChanges::setUnreadCount(ChatListState &s, const QString &chatId, int count)
{
    if (count > 0)
        s.unreadCounts.insert(chatId, count);
    else if (!s.unreadCounts.remove(chatId))
        return;
    s.totalUnreadCount = chatListTotalOf(s.unreadCounts);
}

void ChatListChanges::forgetOtherChat(ChatListState &s, const QString &chatId)
{
    if (s.currentChat && s.currentChat->id() != chatId)
        s.currentChat.reset();
    s.currentChatFailure.reset();
}
