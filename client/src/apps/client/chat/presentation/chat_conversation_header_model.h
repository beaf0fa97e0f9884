// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ChatMissionCard;
struct ChatSummary;
class ChatProvider;

// The header above a conversation: who it is with (named as the chat lists name it, on both
// layouts) and for which mission.
class ChatConversationHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(bool hasChat READ hasChat NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString missionLine READ missionLine NOTIFY changed)
public:
    // Reads the current scope's chat lists (following the scope) and the registered mission card.
    explicit ChatConversationHeaderModel(QObject *parent = nullptr);
    ChatConversationHeaderModel(ChatProvider *chats, ChatMissionCard *missions, QObject *parent = nullptr);

    bool phone() const { return m_phone; }
    void setPhone(bool phone);
    // Nothing is shown until the selected chat's record is there, or its row of the lists.
    bool hasChat() const;
    QString name() const;
    QString missionLine() const;

signals:
    void phoneChanged();
    void changed();

private:
    void attach();
    // The selected chat's row of the lists; none for a chat not listed.
    std::shared_ptr<const ChatSummary> listedChat() const;

    QPointer<ChatMissionCard> m_missions;
    ScopedStore<ChatProvider> m_chats;
    bool m_phone = false;
};
