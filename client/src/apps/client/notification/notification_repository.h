// SPDX-License-Identifier: MIT
#pragma once

#include "model/common.h"
#include "model/notification.h"
#include "models/page_list.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

// The signed-in user's notifications on the back end; the implementation forwards to the
// service facade. Every operation throws a Failure on error.
class NotificationRepository {
public:
    virtual ~NotificationRepository() = default;

    // The first page: page 0 of 100.
    virtual QCoro::Task<PageList<Notification>> getNotifications() = 0;
    // None when the back end answers without a body.
    virtual QCoro::Task<std::optional<qint64>> unreadNotificationCount() = 0;
    virtual QCoro::Task<StandardMessage> markAsRead(QList<qint64> ids) = 0;
    virtual QCoro::Task<> notificationReadAll() = 0;
};

class NotificationRepositoryImpl : public NotificationRepository {
public:
    QCoro::Task<PageList<Notification>> getNotifications() override;
    QCoro::Task<std::optional<qint64>> unreadNotificationCount() override;
    QCoro::Task<StandardMessage> markAsRead(QList<qint64> ids) override;
    QCoro::Task<> notificationReadAll() override;
};
