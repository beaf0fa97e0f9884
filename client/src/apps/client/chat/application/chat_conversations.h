// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_provider.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The open conversations of the signed-in user, one holder per chat id: created for the first
// view that reads a chat and disposed when the last one lets go, or with the user's scope.
class ChatConversations : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChatMessageProvider *(const QString &chatId)>;

    explicit ChatConversations(Factory factory, QObject *parent = nullptr);
    // Disposes every live holder: a view that still holds one keeps a holder that does nothing.
    ~ChatConversations() override;

    std::shared_ptr<ChatMessageProvider> acquire(const QString &chatId);
    // The live holder of a chat, or none.
    std::shared_ptr<ChatMessageProvider> find(const QString &chatId) const;

private:
    Factory m_factory;
    QHash<QString, std::weak_ptr<ChatMessageProvider>> m_live;
};
