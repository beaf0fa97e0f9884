// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// The chat-list state as the frames and bars read it: the unread total and its refresh.
// stateChanged is the chat-list holder's change signal.
class ChatUnreadSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int totalUnreadCount() const = 0;
    // Starts a refresh of the unread counts; nobody waits for it and its failures stay inside.
    virtual void refreshUnreadCount() = 0;

signals:
    void stateChanged();
    void totalUnreadCountChanged();
};

// Stands for the chat-list state until the chat feature registers its own.
class StubChatUnreadSource : public ChatUnreadSource {
    Q_OBJECT
public:
    using ChatUnreadSource::ChatUnreadSource;

    int totalUnreadCount() const override { return m_total; }
    void refreshUnreadCount() override { ++m_refreshCalls; }

    void setTotalUnreadCount(int total)
    {
        if (total == m_total)
            return;
        m_total = total;
        emit totalUnreadCountChanged();
    }
    int refreshCalls() const { return m_refreshCalls; }

private:
    int m_total = 0;
    int m_refreshCalls = 0;
};
