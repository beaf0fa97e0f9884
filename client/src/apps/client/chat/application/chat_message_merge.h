// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_state.h"

#include "core/links/chat_conversation_links.h"
#include "core/services/chat/websocket_recieve_message.h"

#include "model/chat.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// How a conversation's messages change: where a message goes in the list, what a frame or a
// stored message reads as, and what reactions, read marks and the first-message correction do
// to the rows. Pure functions over the list, oldest first.
namespace ChatMessageMerge {

bool createdBefore(const ChatViewMessage &a, const ChatViewMessage &b);
void sortByCreation(QList<ChatViewMessage> &list);

// Adds a message in creation-time order (after messages of the same time); its position.
qsizetype insertSorted(QList<ChatViewMessage> &list, ChatViewMessage message);
// Adds messages (in creation-time order among themselves) the same way; their positions,
// ascending. An older page goes in front without moving the rows held.
QList<qsizetype> insertSorted(QList<ChatViewMessage> &list, QList<ChatViewMessage> fresh);

// A stored message as a delivered row.
ChatViewMessage delivered(const ChatMessageOutput &stored, const QString &web, const QString &chatId);

// A text frame as a delivered row.
ChatViewMessage fromText(const WebsocketRecieveTextMessage &frame);
// A picture or voice frame as a delivered row; none when it does not also read as a stored
// message.
std::optional<ChatViewMessage> fromMedia(const WebsocketRecieveMessage &record, const QString &web,
                                         const QString &chatId);

// A reaction replaces the reacting user's earlier one; the row changed, or -1.
qsizetype applyReaction(QList<ChatViewMessage> &list, const WebsocketRecieveReactMessage &frame);
// The reader has seen the message and everything before it that others wrote; the rows that
// changed, ascending.
QList<qsizetype> applyRead(QList<ChatViewMessage> &list, const WebsocketRecieveReadMessage &frame);

// The quote of `replyId` as a new message shows it, when the message is in `list`.
std::optional<ChatViewReply> quoteOf(const QList<ChatViewMessage> &list, const QString &replyId);

// The first-message correction for the chat, from the open mission the conversation reads.
void correctFirstSender(QList<ChatViewMessage> &list, const std::optional<Chat> &chat, const QString &chatId,
                        const ChatMissionContext::Snapshot &context);

} // namespace ChatMessageMerge
