// SPDX-License-Identifier: MIT
#pragma once

#include "chat_lifecycle_engine.h"

#include "model/chat.h"
#include "services/failures/failure_status.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The chat lists of the signed-in user: both lists, the selection and one unread count per chat.
struct ChatListState {
    QList<ChatSummaryPtr> chats;
    QList<ChatSummaryPtr> archivedChats;
    bool showArchivedChats = false;
    bool isListLoading = false;
    bool isListRefreshing = false;
    bool canLoadMoreChats = true;
    int chatPageIndex = 0;
    int chatPageSize = 20;
    QSet<int> expandedSections{int(ChatOrigin::requests), int(ChatOrigin::myMissions)}; // ChatOrigin values
    QString currentChatId;
    std::optional<ChatOrigin> currentChatOrigin;
    std::optional<Chat> currentChat;
    // Why the selected chat's record could not be loaded; none while it loads or once it has.
    std::optional<FailureStatus> currentChatFailure;
    // Why the last load of the lists failed; none once one succeeds or while one runs.
    std::optional<FailureStatus> loadFailure;
    QHash<QString, int> unreadCounts; // only counts above zero
    int totalUnreadCount = 0;

    // Rows compare by identity: a reload makes new ones.
    friend bool operator==(const ChatListState &, const ChatListState &) = default;
};
