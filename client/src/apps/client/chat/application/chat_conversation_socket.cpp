// SPDX-License-Identifier: MIT
#include "chat_conversation_socket.h"

#include "core/services/chat/chat_socket_service.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

namespace {

// What a socket's event hands back once the frame is applied: nothing to wait for.
QCoro::Task<> conversationFrameApplied()
{
    co_return;
}

} // namespace

using tasklora::Logger;

// Keeps one chat's registration with the socket service and renews it after a break. Construction
// only stores the parts: connect() registers, and leave() or the destructor ends it. Callbacks and
// coroutines carry a ticket, checked before they act, so that work begun before leave() has no
// effect after it.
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

QCoro::Task<> ChatConversationSocket::connect()
{
    // Copied into the coroutine's frame because this object may be destroyed during the wait
    // below, when its members can no longer be read.
    QPointer<ChatSocketService> sockets = m_sockets;
    if (!sockets)
        co_return;
    QPointer<ChatConversationSocket> self(this);
    const LatestRequest::Ticket ticket = m_registrations.current();
    ChatRegistration registration;
    registration.onEvent = [self, ticket](const QString &, const WebsocketRecieveMessage &record) {
        // Applied at once; nothing here waits.
        if (self && self->m_registrations.isCurrent(ticket) && self->m_handlers.frame)
            self->m_handlers.frame(record);
        return conversationFrameApplied();
    };
    // An error and a close can both arrive for one break. Each reports offline, but
    // scheduleReconnect() accepts only the first.
    registration.onError = [self, ticket](const QString &, std::exception_ptr) {
        if (self && self->m_registrations.isCurrent(ticket)) {
            self->tellOnline(false);
            self->scheduleReconnect();
        }
    };
    registration.onDone = [self, ticket](const QString &) {
        if (self && self->m_registrations.isCurrent(ticket)) {
            self->tellOnline(false);
            self->scheduleReconnect();
        }
    };
    registration.onOpen = [self, ticket](const QString &) {
        if (self && self->m_registrations.isCurrent(ticket))
            self->tellOnline(true);
    };
    // The backoff is reset on a sign of life, not on opening, so a socket that opens and breaks
    // again at once does not start over with the delays.
    registration.onAlive = [self, ticket](const QString &) {
        if (self && self->m_registrations.isCurrent(ticket))
            self->m_backoff.reset();
    };
    const QString chatId = m_chatId;
    const int id = co_await sockets->connect(chatId, std::move(registration));
    // If the object was destroyed or left during the wait, leave() had no id to disconnect yet.
    // The new registration is therefore ended here, using only the frame's own copies.
    if (!self || !m_registrations.isCurrent(ticket)) {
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
    // A pending timer means a retry is already planned; a second one would also use up another
    // backoff step.
    if (m_reconnectTimer)
        return;
    QPointer<ChatConversationSocket> self(this);
    const LatestRequest::Ticket ticket = m_registrations.current();
    m_reconnectTimer = m_timers->start(m_backoff.nextDelayMs(), [self, ticket] {
        if (self && self->m_registrations.isCurrent(ticket))
            self->reconnect(ticket);
    });
}

QCoro::Task<> ChatConversationSocket::reconnect(LatestRequest::Ticket ticket)
{
    QPointer<ChatConversationSocket> self(this);
    // Cleared before anything else, since scheduleReconnect() returns early while a timer is set
    // and a failed attempt could not plan the next.
    m_reconnectTimer.reset();
    QPointer<ChatSocketService> sockets = m_sockets;
    // The id is taken out before the wait, so a leave() in the meantime does not disconnect the
    // same registration twice.
    if (const auto id = std::exchange(m_registrationId, std::nullopt); id && sockets) {
        co_await sockets->disconnectRegistration(m_chatId, *id);
        if (!self || !m_registrations.isCurrent(ticket))
            co_return;
    }
    try {
        co_await connect();
    } catch (...) {
        // A failure that comes after leave() or destruction is dropped without a log entry or a
        // retry.
        if (!self || !m_registrations.isCurrent(ticket))
            co_return;
        Logger::error(QStringLiteral("Failed to register again for chat ") + m_chatId,
                      exceptionText(std::current_exception()));
        scheduleReconnect();
        co_return;
    }
    // Reached only after a renewed registration; the first connect() does not call this handler.
    if (self && m_registrations.isCurrent(ticket) && m_handlers.back)
        m_handlers.back();
}

void ChatConversationSocket::leave()
{
    // Dropped first, so that callbacks set off by the steps below find their ticket outdated. Both
    // ids are taken out as they are used, so calling this again, as the destructor does, has
    // nothing left to cancel or disconnect.
    m_registrations.drop();
    m_backoff.reset();
    if (m_reconnectTimer && m_timers)
        m_timers->cancel(*std::exchange(m_reconnectTimer, std::nullopt));
    if (const auto id = std::exchange(m_registrationId, std::nullopt); id && m_sockets)
        m_sockets->disconnectRegistration(m_chatId, *id); // completes at once; nothing to wait for
}
