// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/chat/chat_timers.h"
#include "core/services/chat/reconnect_backoff.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "helpers/latest_request.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ChatSocketService;

// One conversation's listener on its chat's socket: registers, hands every frame on, and
// registers again after the socket ends or fails (3 s, backing off to 60 s), then says so, so
// that the conversation fetches what it missed.
class ChatConversationSocket : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(const WebsocketRecieveMessage &record)> frame;
        // Registered again after an end or a failure.
        std::function<void()> back;
        // The socket is open (true), or has ended or failed (false).
        std::function<void(bool online)> online;
    };

    ChatConversationSocket(QString chatId, QPointer<ChatSocketService> sockets, std::shared_ptr<ChatTimers> timers,
                           std::function<double()> random, Handlers handlers, QObject *parent = nullptr);
    ~ChatConversationSocket() override;

    // Registers once; throws as ChatSocketService::connect does.
    QCoro::Task<> connect();
    // Leaves the socket and stops the re-registration; frames that still come are dropped.
    // `connect` may be called again afterwards.
    void leave();

private:
    void scheduleReconnect();
    void tellOnline(bool online);
    QCoro::Task<> reconnect(LatestRequest::Ticket ticket);

    QString m_chatId;
    QPointer<ChatSocketService> m_sockets;
    std::shared_ptr<ChatTimers> m_timers;
    Handlers m_handlers;
    ReconnectBackoff m_backoff;
    std::optional<int> m_reconnectTimer;
    std::optional<int> m_registrationId;
    // leave() drops the callbacks of every earlier registration.
    LatestRequest m_registrations;
};
