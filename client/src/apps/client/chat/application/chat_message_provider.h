// SPDX-License-Identifier: MIT
#pragma once

#include "chat_conversation_socket.h"
#include "chat_held_conversation.h"
#include "chat_history_reserve.h"
#include "chat_message_intake.h"
#include "chat_message_sender.h"
#include "chat_message_state.h"
#include "core/links/chat_conversation_links.h"

#include "core/services/chat/chat_timers.h"
#include "core/services/chat/reconnect_backoff.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "helpers/latest_request.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class VxServiceClientService;
class ChatSocketService;

// The state holder of one open conversation: loads the chat and its latest page, keeps a
// listener on the chat's socket and applies every frame, registers again after the socket
// ends or fails (3 s, backing off to 60 s; then fetches what it missed and sends again, once and
// in order, what the server did not get), pages at both ends, and sends texts, pictures, voice
// recordings, reactions and read receipts. Built by the open conversations of the signed-in
// user's scope, which delete it with the scope.
class ChatMessageProvider : public StateStore<ChatMessageState>, private ChatMessageSender::Conversation {
    Q_OBJECT
public:
    enum class Direction { previous, next }; // older, newer

    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        QPointer<ChatSocketService> sockets;
        QString userId; // the scope's user
        std::shared_ptr<ChatMissionContext> missions; // none: no first-message correction
        // The phase of a listed chat in the chat lists; none: no chat counts as archived.
        std::function<std::optional<ChatLifecyclePhase>(const QString &chatId)> phaseOf;
        std::shared_ptr<ChatTimers> timers; // none: Qt timers
        std::function<double()> random; // the back-off's jitter in [0, 1); none: the system's
        std::function<QString()> backendWeb; // the web base, ending with "/"
        // The chat's record, shared with the chat lists' selection of it; none: asked here.
        std::function<QCoro::Task<Chat>(QString chatId)> chatRecord;
        // Memory a closed conversation of the scope left for the next; none: nothing is kept.
        std::shared_ptr<ChatHistoryReserve> reserve;
    };

    // The first re-registration delay (before its jitter).
    static constexpr int reconnectDelayMs = ReconnectBackoff::firstDelayMs;
    // A sent text or picture that the server has not echoed by then is shown as undelivered.
    static constexpr int confirmTimeoutMs = ChatMessageSender::confirmTimeoutMs;

    ChatMessageProvider(QString chatId, Dependencies dependencies, QObject *parent = nullptr);
    ~ChatMessageProvider() override;

    // What the latest change of the messages did, for a view that follows them row by row
    // instead of comparing the whole history.
    using MessagesChange = ChatMessagesChange;
    const MessagesChange &lastMessagesChange() const { return state().messages.lastChange(); }
    const QString &chatId() const { return m_chatId; }
    // The signed-in user of the scope that built this conversation.
    const QString &userId() const { return m_deps.userId; }
    // Whether a text (answering `replyId`) fits in one frame of the chat's socket.
    bool textFits(const QString &text, const std::optional<QString> &replyId) const;

    // What an opening of the chat showed, kept by the open conversations for the next opening;
    // none while nothing is loaded.
    using Held = ChatHeldConversation;
    std::optional<Held> held() const { return Held::of(state()); }
    // Before initChat: shows what an earlier opening held at once; initChat then loads the
    // latest page behind it and keeps the held rows older than that page when it reaches them.
    void showHeld(Held held);

    QCoro::Task<> initChat();
    QCoro::Task<> loadMore(Direction direction, ChatViewMessage message);
    // `text` is the message for a text and the local file path for an image or a voice recording.
    QCoro::Task<> sendMessage(QString chatId, ChatViewMessageKind kind, QString text, std::optional<QString> replyId);
    // Sends an undelivered own text, picture or voice recording again: the undelivered row gives
    // way to a new pending one. Anything else is left alone.
    QCoro::Task<> resend(QString messageId);
    QCoro::Task<> reactToMessage(QString chatId, ChatViewMessage message, QString reaction);
    QCoro::Task<> messageRead(QString chatId, ChatViewMessage message);

    // Applies one decoded frame of the chat's socket; the socket listener calls it.
    void handleFrame(const WebsocketRecieveMessage &record);

    // Back to the initial state: listener removed, timers stopped, nothing loaded, no running
    // answer applied.
    void reset();

private:
    static Dependencies withTimers(Dependencies dependencies);
    ChatMessageSender::Links senderLinks() const;
    ChatMessageIntake::Links intakeLinks() const;
    QCoro::Task<> loadPage(Direction direction, std::shared_ptr<const ChatViewMessage> anchor);
    // Back on the socket: what was missed, then what the server did not get, sent again.
    QCoro::Task<> catchUp(LatestRequest::Ticket ticket);
    void setOffline(bool offline);

    // What the sender changes.
    const ChatMessageList &rows() const override { return state().messages; }
    void addPendingRow(ChatViewMessage row) override;
    void markUndelivered(const QString &rowId, const QString &error) override;
    void dropUndelivered(const QString &rowId) override;
    void setStatuses(const QList<std::pair<qsizetype, ChatViewMessageStatus>> &statuses) override;
    void showError(const QString &error) override;
    void showReactionUndelivered(bool undelivered) override;

    QString base() const;

    QString m_chatId;
    Dependencies m_deps;
    // Loads, pages and catch-ups run side by side; reset() drops them all.
    LatestRequest m_requests;
    // The listener on the chat's socket; a child.
    ChatConversationSocket *m_socket = nullptr;
    ChatMessageIntake m_intake;
    // The only keeper of the sends waiting for their echo; its own reset drops its answers.
    ChatMessageSender m_sender;
    // The newest catch-up sends again; an earlier one stops.
    LatestRequest m_catchUps;
};
