// SPDX-License-Identifier: MIT
#pragma once

#include "core/services/chat/chat_session_access.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ChatProvider;
class OpenMissionStore;

// The header above a conversation: who it is with and for which mission. The phone names the
// other side by login first, the desktop by public name first.
class ChatConversationHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(bool hasChat READ hasChat NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString missionLine READ missionLine NOTIFY changed)
public:
    explicit ChatConversationHeaderModel(QObject *parent = nullptr);
    ChatConversationHeaderModel(ChatProvider *chats, OpenMissionStore *missions, ChatSessionAccess session,
                                QObject *parent = nullptr);

    bool phone() const { return m_phone; }
    void setPhone(bool phone);
    // Nothing is shown until the selected chat's record is there.
    bool hasChat() const;
    QString name() const;
    QString missionLine() const;

signals:
    void phoneChanged();
    void changed();

private:
    QPointer<ChatProvider> m_chats;
    QPointer<OpenMissionStore> m_missions;
    ChatSessionAccess m_session;
    bool m_phone = false;
};
