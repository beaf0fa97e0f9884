// SPDX-License-Identifier: MIT
#pragma once

#include "model/user.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The few service-facade calls that the authentication service makes.
class AuthFacadeCalls {
public:
    virtual ~AuthFacadeCalls() = default;

    virtual void updateOAuthToken(const QString &accessToken) = 0;
    // GET "/token/current_user"; transport errors reach the caller unchanged.
    virtual QCoro::Task<std::optional<CurrentUser>> currentUser() = 0;
    // The push-messaging service's initialize(); logs its own errors.
    virtual QCoro::Task<> initializeNotifications() = 0;
    // Both do nothing without a push token.
    virtual QCoro::Task<> registerDevice() = 0;
    virtual QCoro::Task<> unregisterDevice() = 0;
};
