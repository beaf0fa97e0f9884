// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_list.h"
#include "chat_pending_sends.h"

#include "helpers/latest_request.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class VxServiceClientService;
class ChatSocketService;

// What one conversation sends: a text, a picture or a voice recording shows at once as a
// pending row until its echo comes (undelivered without a socket, or when no echo comes in
// time); a picture or a recording is uploaded before its frame; an undelivered row can go
// again; reactions and read marks wait for their echo too. After the socket came back, what
// the catch-up did not find on the server is sent again, once each, in the order of sending.
// A text too long for one frame is refused. Lives inside the conversation it sends for; it alone
// keeps what waits for an echo, and the conversation settles it through the take operations.
class ChatMessageSender {
public:
    // The conversation's side: its rows, and the changes a send makes to them.
    class Conversation {
    public:
        virtual const ChatMessageList &rows() const = 0;
        // An own send shows at once.
        virtual void addPendingRow(ChatViewMessage row) = 0;
        // The pending row did not reach the server; `error` is shown with it.
        virtual void markUndelivered(const QString &rowId, const QString &error) = 0;
        // An undelivered row gives way to its next attempt; the error shown goes with it.
        virtual void dropUndelivered(const QString &rowId) = 0;
        // Rows sent again after a re-registration, with their statuses now.
        virtual void setStatuses(const QList<std::pair<qsizetype, ChatViewMessageStatus>> &statuses) = 0;
        virtual void showError(const QString &error) = 0;
        // Whether an own reaction shows as undelivered now.
        virtual void showReactionUndelivered(bool undelivered) = 0;

    protected:
        ~Conversation() = default;
    };

    struct Links {
        QString chatId;
        QString userId; // the scope's user
        std::shared_ptr<VxServiceClientService> backend;
        QPointer<ChatSocketService> sockets;
        std::function<bool(const QString &chatId)> isArchived;
    };

    // `owner` holds the sender and the rest: every wait re-checks it.
    ChatMessageSender(QObject *owner, Conversation &conversation, std::shared_ptr<ChatTimers> timers, Links links);

    // A sent text or picture that the server has not echoed by then is shown as undelivered.
    static constexpr int confirmTimeoutMs = 15000;

    // `text` is the message for a text and the local file path for an image or a voice recording.
    QCoro::Task<> send(QString chatId, ChatViewMessageKind kind, QString text, std::optional<QString> replyId);
    QCoro::Task<> resend(QString messageId);
    void react(const QString &chatId, const ChatViewMessage &message, const QString &reaction);
    void read(const QString &chatId, const ChatViewMessage &message);
    // A re-registration's catch-up began: new sends wait for it, so that they follow the older ones.
    void holdForCatchUp() { m_holding = true; }
    // After the catch-up: every unconfirmed send written before goes again when `fetched` (the
    // history was read, so it is known not to be there), every one never written goes in any
    // case; then the reactions and read marks waiting for their echo. New sends go at once again.
    void sendUnconfirmed(bool fetched);
    // Nothing is sent or waits any more: no running send's answer is applied, no timer runs and
    // nothing waits for a catch-up.
    void reset();

    // The server's echoes, and stored own messages fetched: each settles the send it confirms
    // (an own text the oldest pending text with the same words, an own picture or recording the
    // row whose upload gave its file). The pending row settled, if any.
    std::optional<QString> takeText(const QString &words) { return m_pending.takeText(words); }
    std::optional<QString> takePicture(const QString &fileId) { return m_pending.takePicture(fileId); }
    std::optional<QString> takeVoice(const QString &fileId) { return m_pending.takeVoice(fileId); }
    std::optional<QString> takeStored(const ChatMessageOutput &stored)
    {
        return m_pending.isEmpty() ? std::nullopt : m_pending.takeStored(stored);
    }
    void takeReaction(const QString &messageId, const QString &reaction)
    {
        m_pending.takeReaction(messageId, reaction);
    }
    void takeRead(const QString &messageId) { m_pending.takeRead(messageId); }
    // A fresh first page: no text waits for its echo any more.
    void forgetTexts() { m_pending.forgetTexts(); }
    // An own reaction has not been confirmed in time, or could not be written.
    bool hasUndeliveredReaction() const { return m_pending.hasUndeliveredReaction(); }

private:
    void watchConfirmation(const QString &pendingId);
    void watchReaction(const QString &messageId);
    void markReactionUndelivered(const QString &messageId);
    void markUndelivered(const QString &pendingId, const QString &error);
    void tellReactionNotice();

    QObject *m_owner;
    Conversation &m_conversation;
    ChatPendingSends m_pending;
    // reset() drops the answers of every send on its way.
    LatestRequest m_requests;
    Links m_links;
    bool m_holding = false;
};
