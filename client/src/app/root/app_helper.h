// SPDX-License-Identifier: MIT
#pragma once

#include "model/notification.h"

#include <QString>

#include <optional>

// Where the bars lead a tapped notification.
class AppHelper {
public:
    // Follows a tapped notification: replaces the current location with the route its action
    // type names, filled with the action value as mission or chat id. Nothing happens
    // without a value, or for a type without a destination. Returns whether it navigated.
    static bool redirectNotificationByType(const std::optional<QString> &actionValue,
                                           const NotificationActionTypeEnum &actionType);
    // The same by the action type's wire name (any unlisted name has no destination).
    static bool redirectNotificationByWireName(const std::optional<QString> &actionValue, const QString &wireName);
};
