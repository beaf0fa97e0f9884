// SPDX-License-Identifier: MIT
#pragma once

#include "chat_list_state.h"

#include "core/services/chat/websocket_recieve_message.h"

#include "model/date_time.h"

#include <QHash>
#include <QString>

#include <optional>

// How the chat lists' state changes between loads: what a frame of a listed chat's socket tells
// them, and the changes it and a selection make. Pure functions over the state.
namespace ChatListChanges {

// What a frame of a listed chat's socket tells the lists: a message written (by `sentBy`, at
// `writtenAt`), a read mark of `sentBy`, or nothing.
struct Frame {
    enum class Kind { none, message, read };
    Kind kind = Kind::none;
    QString sentBy;
    std::optional<DateTime> writtenAt; // a message's
};
Frame frameOf(const WebsocketRecieveMessage &record);

// A message written at `at` in the chat: its summary's last-message time and activity move on,
// and its list stays newest first. False when nothing changed.
bool touchLastMessage(ChatListState &s, const QString &chatId, const DateTime &at);
// The unread counts (only those above zero) and their total.
void setUnreadCounts(ChatListState &s, QHash<QString, int> counts);
// One chat's unread count; zero drops it.
void setUnreadCount(ChatListState &s, const QString &chatId, int count);
// Another chat's record and failure never show under this one's header.
void forgetOtherChat(ChatListState &s, const QString &chatId);

} // namespace ChatListChanges
