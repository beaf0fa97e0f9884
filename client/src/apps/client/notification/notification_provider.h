// SPDX-License-Identifier: MIT
#pragma once

#include "notification_state.h"

#include "apps/client/root/notification_source.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class NotificationRepository;
class SignedInUser;

// The signed-in user's notifications for the whole run: the bells read the unread count,
// their dialogs the list. Nothing polls; the list changes only when a fetch runs. The state
// belongs to the signed-in user: it returns to its initial value as soon as another user
// (or nobody) is signed in, and answers asked for by the previous user are dropped.
class NotificationProvider : public NotificationSource {
    Q_OBJECT
public:
    using RepositoryReader = std::function<std::shared_ptr<NotificationRepository>()>;

    // `repository` is asked at each use (the locator's, in the running client). Takes
    // ownership of `user` (null: the locator's signed-in user).
    NotificationProvider(RepositoryReader repository, SignedInUser *user, QObject *parent = nullptr);
    ~NotificationProvider() override;

    // Over the locator's NotificationRepository and authentication service.
    static std::shared_ptr<NotificationProvider> fromLocator();

    const NotificationState &state() const { return m_state; }

    QList<Notification> notifications() const override { return m_state.notifications; }
    bool isLoading() const override { return m_state.isLoading; }
    int unreadCount() const override { return m_state.unreadCount; }

    QCoro::Task<> fetchNotifications() override;
    void markAsRead(qint64 id) override;
    void markAllAsRead() override;

    // The same two, awaitable: each completes after its fetch (or its logged failure).
    QCoro::Task<> markAsReadAndRefresh(qint64 id);
    QCoro::Task<> markAllAsReadAndRefresh();

    // Back to the initial state; answers still on their way are dropped.
    void reset();

private:
    void setState(NotificationState next);

    RepositoryReader m_repository;
    SignedInUser *m_user;
    NotificationState m_state;
    // Bumped by every reset: an answer that started under an older value is not applied.
    quint64 m_epoch = 0;
};
