// SPDX-License-Identifier: MIT
#pragma once

#include "model/notification.h"

#include <QList>
#include <QString>

#include <optional>

// What the bells and their dialogs show: the last page fetched and the back end's count.
struct NotificationState {
    QList<Notification> notifications;
    bool isLoading = false;
    // Text of the last failed fetch; cleared when a fetch starts.
    std::optional<QString> errorMessage;
    int unreadCount = 0;

    bool operator==(const NotificationState &) const = default;
};
