// SPDX-License-Identifier: MIT
#include "chat_conversations.h"

#include "helpers/next_signal.h"

#include <QFuture>
#include <QPointer>

namespace {

bool conversationStillLoading(const ChatMessageProvider &holder)
{
    return holder.state().isLoading;
}

} // namespace

ChatConversations::ChatConversations(Factory factory, QObject *parent) : QObject(parent), m_factory(std::move(factory))
{
}

std::shared_ptr<ChatMessageProvider> ChatConversations::acquire(const QString &chatId)
{
    if (auto live = m_live.value(chatId).lock())
        return live;
    if (!m_factory)
        return nullptr;
    // The last reader lets the holder go, keeping what it showed; the object goes once control
    // is back in the loop. A holder whose scope went first is gone already.
    ChatMessageProvider *created = m_factory(chatId);
    if (!created)
        return nullptr;
    created->setParent(this);
    QPointer<ChatConversations> self(this);
    std::shared_ptr<ChatMessageProvider> holder(created, [self, chatId](ChatMessageProvider *p) {
        if (!self)
            return;
        if (auto held = p->held())
            self->keep(chatId, std::move(*held));
        p->reset();
        p->deleteLater();
    });
    m_live.insert(chatId, holder);
    if (const auto it = m_held.constFind(chatId); it != m_held.cend())
        holder->showHeld(*it);
    return holder;
}

void ChatConversations::keep(const QString &chatId, ChatMessageProvider::Held held)
{
    m_heldOrder.removeOne(chatId);
    m_heldOrder << chatId;
    m_held.insert(chatId, std::move(held));
    while (m_heldOrder.size() > heldChatLimit)
        m_held.remove(m_heldOrder.takeFirst());
}

std::shared_ptr<ChatMessageProvider> ChatConversations::find(const QString &chatId) const
{
    return m_live.value(chatId).lock();
}

void ChatConversations::setDraft(const QString &chatId, const QString &text)
{
    if (chatId.isEmpty())
        return;
    if (text.isEmpty())
        m_drafts.remove(chatId);
    else
        m_drafts.insert(chatId, text);
}

QCoro::Task<> ChatConversations::loaded(QString chatId) const
{
    // Not held here: the views keep the holder, and one that goes ends the wait.
    const QPointer<ChatMessageProvider> holder = find(chatId).get();
    if (!holder || !conversationStillLoading(*holder))
        co_return;
    const OneShotWait done;
    QObject receiver; // ends the connections with the wait
    QObject::connect(holder, &ChatMessageProvider::stateChanged, &receiver, [done, holder] {
        if (!holder || !conversationStillLoading(*holder))
            done.end();
    });
    QObject::connect(holder, &QObject::destroyed, &receiver, [done] { done.end(); });
    QFuture<void> ended = done.ended();
    co_await ended;
}
