// SPDX-License-Identifier: MIT
#include "chat_list_sockets.h"

#include "core/services/chat/chat_socket_service.h"

namespace {

// What a socket's event hands back once the frame is applied: nothing to wait for.
QCoro::Task<> chatListFrameApplied()
{
    co_return;
}

} // namespace

ChatListSockets::ChatListSockets(QPointer<ChatSocketService> sockets, std::shared_ptr<ChatTimers> timers,
                                 std::function<double()> random, Handlers handlers, QObject *parent)
    : QObject(parent), m_sockets(std::move(sockets)), m_timers(std::move(timers)), m_random(std::move(random)),
      m_handlers(std::move(handlers))
{
}

ChatListSockets::~ChatListSockets()
{
    stop();
}

QCoro::Task<> ChatListSockets::listen(QStringList ids)
{
    QPointer<ChatListSockets> self(this);
    const LatestRequest::Ticket ticket = m_registrations.current();
    for (const QString &id : std::as_const(ids)) {
        if (!self || !m_registrations.isCurrent(ticket) || !m_sockets)
            co_return;
        if (m_connectedChatIds.contains(id))
            continue;
        // Marked first, so overlapping calls never register one chat twice. An error report is
        // followed by an end when the socket really goes, so only the end forgets the chat.
        m_connectedChatIds.insert(id);
        ChatRegistration registration;
        registration.onDone = [self, ticket](const QString &chatId) {
            if (self && self->m_registrations.isCurrent(ticket)) {
                self->m_connectedChatIds.remove(chatId);
                self->m_openChatIds.remove(chatId);
                ++self->m_endings[chatId];
                self->scheduleReregistration(chatId);
            }
        };
        registration.onOpen = [self, ticket](const QString &chatId) {
            if (self && self->m_registrations.isCurrent(ticket))
                self->markOpen(chatId);
        };
        registration.onAlive = [self, ticket](const QString &chatId) {
            if (self && self->m_registrations.isCurrent(ticket)) {
                const auto it = self->m_backoffs.find(chatId);
                if (it != self->m_backoffs.end())
                    it->reset();
            }
        };
        registration.onError = [](const QString &, std::exception_ptr) {};
        registration.onEvent = [self, ticket](const QString &chatId, const WebsocketRecieveMessage &record) {
            if (self && self->m_registrations.isCurrent(ticket) && self->m_handlers.frame)
                self->m_handlers.frame(chatId, record);
            return chatListFrameApplied();
        };
        try {
            QCoro::Task<int> registered = m_sockets->connect(id, std::move(registration));
            co_await std::move(registered);
            // A socket open already (the conversation's) tells no new registration.
            if (self && self->m_registrations.isCurrent(ticket) && self->m_sockets && self->m_sockets->isOpen(id))
                self->markOpen(id);
        } catch (...) {
            if (self && self->m_registrations.isCurrent(ticket)) {
                self->m_connectedChatIds.remove(id);
                self->m_openChatIds.remove(id);
                ++self->m_endings[id];
            }
        }
    }
}

void ChatListSockets::markOpen(const QString &chatId)
{
    if (m_connectedChatIds.contains(chatId))
        m_openChatIds.insert(chatId);
}

void ChatListSockets::scheduleReregistration(const QString &chatId)
{
    if (m_reregisterTimers.contains(chatId) || !m_handlers.wanted || !m_handlers.wanted(chatId))
        return;
    QPointer<ChatListSockets> self(this);
    const LatestRequest::Ticket ticket = m_registrations.current();
    auto backoff = m_backoffs.find(chatId);
    if (backoff == m_backoffs.end())
        backoff = m_backoffs.insert(chatId, ReconnectBackoff(m_random));
    m_reregisterTimers.insert(chatId, m_timers->start(backoff->nextDelayMs(), [self, ticket, chatId] {
        if (!self || !self->m_registrations.isCurrent(ticket))
            return;
        self->m_reregisterTimers.remove(chatId);
        self->reregister(chatId, ticket);
    }));
}

QCoro::Task<> ChatListSockets::reregister(QString chatId, LatestRequest::Ticket ticket)
{
    QPointer<ChatListSockets> self(this);
    if (!m_handlers.wanted || !m_handlers.wanted(chatId))
        co_return;
    QStringList ids(chatId);
    QCoro::Task<> registering = listen(std::move(ids));
    co_await std::move(registering);
    if (!self || !m_registrations.isCurrent(ticket) || !m_connectedChatIds.contains(chatId))
        co_return;
    if (m_handlers.back)
        m_handlers.back(chatId);
}

void ChatListSockets::stop()
{
    m_registrations.drop();
    for (const int timer : std::as_const(m_reregisterTimers))
        m_timers->cancel(timer);
    m_reregisterTimers.clear();
    m_backoffs.clear();
    m_connectedChatIds.clear();
    m_openChatIds.clear();
    m_endings.clear();
}
