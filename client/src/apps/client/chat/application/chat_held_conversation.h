// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_state.h"

#include "model/chat.h"

#include <QList>

#include <optional>

// What an opening of a chat showed, kept by the open conversations for the next opening: the
// newest delivered rows (about a screen and a half), the other users and the chat's record.
struct ChatHeldConversation {
    QList<ChatViewMessage> messages; // the newest ones, oldest first; none pending
    QList<ChatViewUser> otherUsers;
    std::optional<Chat> chat;
    bool olderReached = false; // `messages` reach back to the first message

    // Rows kept at most.
    static constexpr int rowLimit = 60;
    // What to keep of a loaded conversation; none while nothing is loaded.
    static std::optional<ChatHeldConversation> of(const ChatMessageState &state);
};
