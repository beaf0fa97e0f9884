// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_state.h"

#include "model/chat.h"

#include <QString>

// How back-end records become records of the conversation view. Addresses are the web base
// followed by a path; they never carry the access token (the picture loader sends it in the
// "Authorization" header).
namespace ChatViewRecords {

// base + "chat/{chat}/message/{message}/file/{file}", each id percent-encoded.
QString mediaAddress(const QString &base, const QString &chatId, const QString &messageId, const QString &fileId);
// base + "users/{id}/photo/{photo}/download"; empty without a photo id.
QString photoAddress(const QString &base, const QString &userId, const std::optional<QString> &photoId);

// The participant's user id: its user record's id, else its own id.
QString participantUserId(const ChatParticipant &participant);
ChatViewUser userFromParticipant(const ChatParticipant &participant, const QString &base);
// Image and voice messages get the media address as their text; the status stays pending.
ChatViewMessage messageFromOutput(const ChatMessageOutput &record, const QString &base, const QString &chatId);
ChatViewMessageKind kindOf(const ChatMessageType &type);

} // namespace ChatViewRecords
