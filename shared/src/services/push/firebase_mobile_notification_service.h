// SPDX-License-Identifier: MIT
#pragma once

#include "notification_service.h"

// Push messaging over Firebase Cloud Messaging. No messaging client answers on the
// desktop: the first permission or token request says so in one information line, the
// token is none and the message signals are never emitted.
class FirebaseMobileNotificationService : public NotificationService {
    Q_OBJECT
public:
    using NotificationService::NotificationService;

    QCoro::Task<> initialize() override;
    QCoro::Task<> requestPermissions() override;
    QCoro::Task<std::optional<QString>> getRegisterationToken() override;

    // What runs for a message that arrives in the background: nothing.
    static QCoro::Task<> backgroundMessageHandler();
};
