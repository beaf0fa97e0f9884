// SPDX-License-Identifier: MIT
#include "app_helper.h"

#include "core/router/default_router.h"
#include "nav_rules.h"

// Turns a notification's action into navigation: the type is reduced to its wire name, NavRules
// maps name and value to a route, and the router replaces the location.
bool AppHelper::redirectNotificationByType(const std::optional<QString> &actionValue,
                                           const NotificationActionTypeEnum &actionType)
{
    return redirectNotificationByWireName(actionValue, actionType.wireValue());
}

bool AppHelper::redirectNotificationByWireName(const std::optional<QString> &actionValue, const QString &wireName)
{
    const auto target = NavRules::notificationTarget(actionValue, wireName);
    if (!target)
        return false;
    // Returns the router's own answer, not merely that a target was found.
    return DefaultRouter::routerProvider().replaceNamed(target->routeName, toVariantMap(target->pathParameters),
                                                        toVariantMap(target->queryParameters));
}
