// SPDX-License-Identifier: MIT
#include "chat_conversations.h"

ChatConversations::ChatConversations(Factory factory) : m_factory(std::move(factory))
{
    if (!m_factory) {
        m_factory = [](const QString &chatId) {
            return new ChatMessageProvider(chatId, ChatMessageProvider::Dependencies::fromLocator());
        };
    }
}

std::shared_ptr<ChatMessageProvider> ChatConversations::acquire(const QString &chatId)
{
    if (auto live = m_live.value(chatId).lock())
        return live;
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

void ChatConversations::resetAll()
{
    for (auto it = m_live.begin(); it != m_live.end();) {
        if (auto live = it->lock()) {
            live->reset();
            ++it;
        } else {
            it = m_live.erase(it);
        }
    }
}
