// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/chat/chat_timers.h"
#include "core/services/chat/reconnect_backoff.h"
#include "core/services/chat/websocket_recieve_message.h"
#include "helpers/latest_request.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class ChatSocketService;

// The chat lists' listener on the socket of every listed chat: one registration per chat,
// registered again (backing off) whenever its socket ends while the chat is still wanted.
class ChatListSockets : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(const QString &chatId, const WebsocketRecieveMessage &record)> frame;
        // Whether a chat whose socket ended is still to be listened to.
        std::function<bool(const QString &chatId)> wanted;
        // Registered again after an end: what was written meanwhile reached nobody.
        std::function<void(const QString &chatId)> back;
    };

    ChatListSockets(QPointer<ChatSocketService> sockets, std::shared_ptr<ChatTimers> timers,
                    std::function<double()> random, Handlers handlers, QObject *parent = nullptr);
    ~ChatListSockets() override;

    // Registers for each chat not registered yet.
    QCoro::Task<> listen(QStringList ids);
    // Forgets every registration and stops the re-registrations; later callbacks are dropped.
    void stop();
    // Whether the chat has a registration here.
    bool listening(const QString &chatId) const { return m_connectedChatIds.contains(chatId); }
    // Whether the chat's socket is open under a registration here: its frames reach the lists.
    bool open(const QString &chatId) const { return m_openChatIds.contains(chatId); }
    // How often the chat's socket has ended under a registration of this listener: a count taken
    // while this stays the same was kept up to date by the frames since.
    quint64 endings(const QString &chatId) const { return m_endings.value(chatId); }

private:
    void scheduleReregistration(const QString &chatId);
    void markOpen(const QString &chatId);
    QCoro::Task<> reregister(QString chatId, LatestRequest::Ticket ticket);

    QPointer<ChatSocketService> m_sockets;
    std::shared_ptr<ChatTimers> m_timers;
    std::function<double()> m_random;
    Handlers m_handlers;
    // stop() drops the callbacks of every earlier registration.
    LatestRequest m_registrations;
    QSet<QString> m_connectedChatIds;
    QSet<QString> m_openChatIds;
    QHash<QString, quint64> m_endings;
    // Per chat whose socket ended: the armed re-registration and its back-off.
    QHash<QString, int> m_reregisterTimers;
    QHash<QString, ReconnectBackoff> m_backoffs;
};
