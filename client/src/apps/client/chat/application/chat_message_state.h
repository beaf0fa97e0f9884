// SPDX-License-Identifier: MIT
#pragma once

#include "services/failures/failure_status.h"

#include "chat_message_list.h"
#include "chat_view_message.h"

#include "model/chat.h"
#include "model/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Whether the controller of the chat view redraws everything (a new selection) or nothing.
enum class ControllerUpdateType { none, full };
QString enumText(ControllerUpdateType type);

// The two kinds of system message body.
enum class ChatStatusType { proposalAccepted, proposalRejected };
QString enumText(ChatStatusType type);

// A participant as the conversation view draws it.
struct ChatViewUser {
    QString id;
    QString name;
    QString profilePhoto; // fetched with the bearer in a header; empty without a photo
    friend bool operator==(const ChatViewUser &, const ChatViewUser &) = default;
};

// The state of one open conversation; its messages change in place, the rest is replaced.
struct ChatMessageState {
    std::optional<ChatViewMessage> lastMessage; // anchor of the latest page request
    ChatMessageList messages; // oldest first
    QList<ChatViewUser> otherUsers;
    QString currentChatId;
    bool isLoading = false;
    bool isRefreshing = false;
    bool newerReached = false;
    bool olderReached = false;
    qint64 totalItems = 0;
    QStringList sendingMediaPaths;
    QString successMessage;
    QString errorMessage;
    // Why the conversation could not be loaded, said in the language shown; none once it loads.
    std::optional<FailureStatus> loadFailure;
    std::optional<DateTime> lastUpdated;
    std::optional<Chat> currentChat;
    // The chat's socket ended or failed and is not open again yet.
    bool offline = false;
    // An own reaction has not been confirmed in time, or could not be written.
    bool reactionUndelivered = false;

    QString toString() const;
    friend bool operator==(const ChatMessageState &, const ChatMessageState &) = default;
};
size_t qHash(const ChatMessageState &state, size_t seed = 0) noexcept;
