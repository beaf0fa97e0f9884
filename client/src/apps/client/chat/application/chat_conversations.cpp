// SPDX-License-Identifier: MIT
#include "chat_conversations.h"

ChatConversations::ChatConversations(Factory factory, QObject *parent) : QObject(parent), m_factory(std::move(factory))
{
}

ChatConversations::~ChatConversations()
{
    for (const std::weak_ptr<ChatMessageProvider> &weak : std::as_const(m_live)) {
        if (const auto live = weak.lock())
            live->dispose();
    }
}

std::shared_ptr<ChatMessageProvider> ChatConversations::acquire(const QString &chatId)
{
    if (auto live = m_live.value(chatId).lock())
        return live;
    if (!m_factory)
        return nullptr;
    // The last reader disposes the holder; the object goes once control is back in the loop.
    std::shared_ptr<ChatMessageProvider> holder(m_factory(chatId), [](ChatMessageProvider *p) {
        p->dispose();
        p->deleteLater();
    });
    m_live.insert(chatId, holder);
    return holder;
}

std::shared_ptr<ChatMessageProvider> ChatConversations::find(const QString &chatId) const
{
    return m_live.value(chatId).lock();
}
