// SPDX-License-Identifier: MIT
#pragma once

#include "notification_state.h"

#include "core/links/notification_source.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>

#include <memory>

class VxServiceClientService;

// The signed-in user's notifications: the bells read the unread count, their dialogs the
// list. Nothing polls; the list changes only when a fetch runs. It lives in the user's scope:
// another user gets another holder, and answers that arrive after its scope is gone are dropped.
class NotificationProvider : public StateStore<NotificationState, NotificationSource> {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
    };

    explicit NotificationProvider(Dependencies dependencies, QObject *parent = nullptr);
    ~NotificationProvider() override;

    QList<Notification> notifications() const override { return state().notifications; }
    bool isLoading() const override { return state().isLoading; }
    int unreadCount() const override { return state().unreadCount; }

    QCoro::Task<> fetchNotifications() override;
    void markAsRead(qint64 id) override;
    void markAllAsRead() override;

    // The same two, awaitable: each completes after its fetch (or its logged failure).
    QCoro::Task<> markAsReadAndRefresh(qint64 id);
    QCoro::Task<> markAllAsReadAndRefresh();

private:
    Dependencies m_deps;
};
