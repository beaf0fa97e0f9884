// SPDX-License-Identifier: MIT
#pragma once

#include "chat_message_provider.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The open conversations of the signed-in user, one holder per chat id: created for the first
// view that reads a chat and deleted when the last one lets go, or with the user's scope (the
// holders are children of this object; views follow the scope and let go before it goes). What
// the last few conversations showed is kept when they go, so that opening one of those chats again
// shows its newest messages on the first frame while the rest loads behind them.
class ChatConversations : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChatMessageProvider *(const QString &chatId)>;

    explicit ChatConversations(Factory factory, QObject *parent = nullptr);

    std::shared_ptr<ChatMessageProvider> acquire(const QString &chatId);
    // The live holder of a chat, or none.
    std::shared_ptr<ChatMessageProvider> find(const QString &chatId) const;
    // Ends once the chat's open conversation has shown what its running load brought (or failed,
    // or went); at once when none is open or loading.
    QCoro::Task<> loaded(QString chatId) const;

    // The words typed but not sent in a chat, one text per chat whichever view it was typed in,
    // kept as long as the user's scope; an empty text drops it.
    QString draft(const QString &chatId) const { return m_drafts.value(chatId); }
    void setDraft(const QString &chatId, const QString &text);

    // Conversations whose rows are kept after they went, the most recent ones.
    static constexpr int heldChatLimit = 8;

private:
    void keep(const QString &chatId, ChatMessageProvider::Held held);

    Factory m_factory;
    QHash<QString, std::weak_ptr<ChatMessageProvider>> m_live;
    QHash<QString, ChatMessageProvider::Held> m_held;
    QStringList m_heldOrder; // least recent first
    QHash<QString, QString> m_drafts;
};
