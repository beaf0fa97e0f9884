// SPDX-License-Identifier: MIT
#include "mission_chat_routes.h"

// Pairs each chat route with the route its close button leads to; the same list decides which
// routes count as chat pages.
QString MissionChatRoutes::backRouteFor(const QString &routeName)
{
    if (routeName == QLatin1String("chatFromViewMission"))
        return QStringLiteral("viewMission");
    if (routeName == QLatin1String("chatFromRequestsMission"))
        return QStringLiteral("missionLinks");
    if (routeName == QLatin1String("chatFromViewMissionFromRequest"))
        return QStringLiteral("viewMissionFromRequest");
    return {};
}

QString MissionChatRoutes::chatIdOfRoute(const QString &routeName, const QVariantMap &pathParameters)
{
    // Checked first, so an "idChat" parameter on any other route is ignored.
    if (backRouteFor(routeName).isEmpty())
        return {};
    return pathParameters.value(QStringLiteral("idChat")).toString();
}
