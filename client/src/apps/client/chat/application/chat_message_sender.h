// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_state.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class ChatMessageProvider;

// What one conversation sends: a text, a picture or a voice recording shows at once as a
// pending row until its echo comes (undelivered without a socket, or when no echo comes in
// time); a picture or a recording is uploaded before its frame; an undelivered row can go
// again; reactions and read marks wait for their echo too. After the socket came back, what
// the catch-up did not find on the server is sent again, once each, in the order of sending.
// A text too long for one frame is refused. Part of its conversation, which it changes directly.
class ChatMessageSender {
public:
    explicit ChatMessageSender(ChatMessageProvider &conversation) : m_conversation(conversation) {}

    // `text` is the message for a text and the local file path for an image or a voice recording.
    QCoro::Task<> send(QString chatId, ChatViewMessageKind kind, QString text, std::optional<QString> replyId);
    QCoro::Task<> resend(QString messageId);
    void react(const QString &chatId, const ChatViewMessage &message, const QString &reaction);
    void read(const QString &chatId, const ChatViewMessage &message);
    // After a re-registration's catch-up: every unconfirmed send written before goes again when
    // `fetched` (the history was read, so it is known not to be there), every one never written
    // goes in any case; then the reactions and read marks waiting for their echo.
    void sendUnconfirmed(bool fetched);

private:
    void watchConfirmation(const QString &pendingId);
    void watchReaction(const QString &messageId);
    void markReactionUndelivered(const QString &messageId);
    void markUndelivered(const QString &pendingId, const QString &error);
    void showError(const QString &error);

    ChatMessageProvider &m_conversation;
};
