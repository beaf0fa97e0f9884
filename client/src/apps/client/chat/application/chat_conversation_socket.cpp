// SPDX-License-Identifier: MIT
#include "chat_conversation_socket.h"

#include "core/services/chat/chat_socket_service.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

using tasklora::Logger;

ChatConversationSocket::ChatConversationSocket(QString chatId, QPointer<ChatSocketService> sockets,
                                               std::shared_ptr<ChatTimers> timers, std::function<double()> random,
                                               Handlers handlers, QObject *parent)
    : QObject(parent), m_chatId(std::move(chatId)), m_sockets(std::move(sockets)), m_timers(std::move(timers)),
      m_handlers(std::move(handlers)), m_backoff(std::move(random))
{
}

ChatConversationSocket::~ChatConversationSocket()
{
    leave();
}

bool ChatConversationSocket::stillWanted(const QPointer<ChatConversationSocket> &self, quint64 generation) const
{
    return self && self->m_generation == generation;
}

QCoro::Task<> ChatConversationSocket::connect()
{
    QPointer<ChatSocketService> sockets = m_sockets;
    if (!sockets)
        co_return;
    QPointer<ChatConversationSocket> self(this);
    const quint64 generation = m_generation;
    ChatRegistration registration;
    registration.onEvent = [self, generation](const QString &, const WebsocketRecieveMessage &record) -> QCoro::Task<> {
        // Applied at once; nothing here waits.
        if (self && self->stillWanted(self, generation) && self->m_handlers.frame)
            self->m_handlers.frame(record);
        co_return;
    };
    registration.onError = [self, generation](const QString &, std::exception_ptr) {
        if (self && self->stillWanted(self, generation)) {
            self->tellOnline(false);
            self->scheduleReconnect();
        }
    };
    registration.onDone = [self, generation](const QString &) {
        if (self && self->stillWanted(self, generation)) {
            self->tellOnline(false);
            self->scheduleReconnect();
        }
    };
    registration.onOpen = [self, generation](const QString &) {
        if (self && self->stillWanted(self, generation))
            self->tellOnline(true);
    };
    registration.onAlive = [self, generation](const QString &) {
        if (self && self->stillWanted(self, generation))
            self->m_backoff.reset();
    };
    const QString chatId = m_chatId;
    const int id = co_await sockets->connect(chatId, std::move(registration));
    if (!stillWanted(self, generation)) {
        if (sockets)
            sockets->disconnectRegistration(chatId, id);
        co_return;
    }
    m_registrationId = id;
    // A socket the chat lists opened earlier is open already.
    if (sockets && sockets->isOpen(chatId))
        tellOnline(true);
}

void ChatConversationSocket::tellOnline(bool online)
{
    if (m_handlers.online)
        m_handlers.online(online);
}

void ChatConversationSocket::scheduleReconnect()
{
    if (m_reconnectTimer)
        return;
    QPointer<ChatConversationSocket> self(this);
    const quint64 generation = m_generation;
    m_reconnectTimer = m_timers->start(m_backoff.nextDelayMs(), [self, generation] {
        if (self && self->stillWanted(self, generation))
            self->reconnect(generation);
    });
}

QCoro::Task<> ChatConversationSocket::reconnect(quint64 generation)
{
    QPointer<ChatConversationSocket> self(this);
    m_reconnectTimer.reset();
    QPointer<ChatSocketService> sockets = m_sockets;
    if (const auto id = std::exchange(m_registrationId, std::nullopt); id && sockets) {
        co_await sockets->disconnectRegistration(m_chatId, *id);
        if (!stillWanted(self, generation))
            co_return;
    }
    try {
        co_await connect();
    } catch (...) {
        if (!stillWanted(self, generation))
            co_return;
        Logger::error(QStringLiteral("Failed to register again for chat ") + m_chatId,
                      exceptionText(std::current_exception()));
        scheduleReconnect();
        co_return;
    }
    if (stillWanted(self, generation) && m_handlers.back)
        m_handlers.back();
}

void ChatConversationSocket::leave()
{
    ++m_generation;
    m_backoff.reset();
    if (m_reconnectTimer && m_timers)
        m_timers->cancel(*std::exchange(m_reconnectTimer, std::nullopt));
    if (const auto id = std::exchange(m_registrationId, std::nullopt); id && m_sockets)
        m_sockets->disconnectRegistration(m_chatId, *id); // completes at once; nothing to wait for
}
