// SPDX-License-Identifier: MIT
#pragma once

#include "model/notification.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

// The notification state as the bells and their dialogs read it.
class NotificationSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<Notification> notifications() const = 0;
    virtual bool isLoading() const = 0;
    virtual int unreadCount() const = 0;

    // Never fails: a failure is recorded in the state and logged.
    virtual QCoro::Task<> fetchNotifications() = 0;
    // Started without waiting; each fetches the list again when done.
    virtual void markAsRead(qint64 id) = 0;
    virtual void markAllAsRead() = 0;

signals:
    void stateChanged();
};

// Stands for the notification state until the community feature registers its own:
// an empty list that nothing fills.
class StubNotificationSource : public NotificationSource {
    Q_OBJECT
public:
    using NotificationSource::NotificationSource;

    QList<Notification> notifications() const override { return m_notifications; }
    bool isLoading() const override { return false; }
    int unreadCount() const override { return m_unread; }
    QCoro::Task<> fetchNotifications() override
    {
        ++m_fetches;
        co_return;
    }
    void markAsRead(qint64 id) override { m_markedRead << id; }
    void markAllAsRead() override { ++m_markAllCalls; }

    // For previews and tests.
    void setState(const QList<Notification> &list, int unread)
    {
        m_notifications = list;
        m_unread = unread;
        emit stateChanged();
    }
    int fetches() const { return m_fetches; }
    QList<qint64> markedRead() const { return m_markedRead; }
    int markAllCalls() const { return m_markAllCalls; }

private:
    QList<Notification> m_notifications;
    int m_unread = 0;
    int m_fetches = 0;
    QList<qint64> m_markedRead;
    int m_markAllCalls = 0;
};
