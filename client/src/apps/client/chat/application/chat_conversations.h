// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_provider.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

// The open conversations, one holder per chat id: created for the first view that reads a chat
// and disposed when the last one lets go.
class ChatConversations {
public:
    using Factory = std::function<ChatMessageProvider *(const QString &chatId)>;

    // Holders built from the locator's services, unless a factory is given.
    explicit ChatConversations(Factory factory = {});

    std::shared_ptr<ChatMessageProvider> acquire(const QString &chatId);
    // The live holder of a chat, or none.
    std::shared_ptr<ChatMessageProvider> find(const QString &chatId) const;
    // Every live holder back to its initial state (the session ended).
    void resetAll();

private:
    Factory m_factory;
    QHash<QString, std::weak_ptr<ChatMessageProvider>> m_live;
};
