// SPDX-License-Identifier: MIT
#pragma once

#include "api_group.h"
#include "model/common.h"
#include "model/notification.h"
#include "model/push.h"

// "/notifications/": the user's notifications and the device's push token; every operation secured.
class NotificationsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    // GET "/notifications/".
    QCoro::Task<ApiResponse<QList<Notification>>> userNotificationsNotificationsGet(qint64 pageIndex = 0,
                                                                                    qint64 pageSize = 100) const;
    // GET "/notifications/count": a bare integer.
    QCoro::Task<ApiResponse<qint64>> unreadNotificationCountNotificationsCountGet() const;
    // PATCH "/notifications/read", one "notification_ids" pair per id, no body.
    QCoro::Task<ApiResponse<StandardMessage>>
    notificationAsReadNotificationsReadPatch(const QList<qint64> &notificationIds) const;
    // PATCH "/notifications/read_all", always with "user-language: en".
    QCoro::Task<ApiResponse<StandardMessage>> notificationAsReadAllNotificationsReadAllPatch() const;
    // POST "/notifications/register".
    QCoro::Task<ApiResponse<StandardMessage>>
    tokenNotificationsRegisterPost(const RegisterTokenRequest &registerTokenRequest) const;
    // POST "/notifications/unregister".
    QCoro::Task<ApiResponse<StandardMessage>>
    tokenNotificationsUnregisterPost(const RegisterTokenRequest &registerTokenRequest) const;
};
