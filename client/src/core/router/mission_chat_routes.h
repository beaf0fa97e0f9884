// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The routes that show a chat beside a mission (on the home map, over the requests and over
// the poster's missions): which chat such a route shows and where the chat's close button leads.
class MissionChatRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The back route of the page that shows the chat beside a mission, by the page's route
    // name: "viewMission", "missionLinks" or "viewMissionFromRequest"; empty for any other route.
    Q_INVOKABLE static QString backRouteFor(const QString &routeName);
    // The chat such a page shows: its route's "idChat"; empty for any other route.
    Q_INVOKABLE static QString chatIdOfRoute(const QString &routeName, const QVariantMap &pathParameters);
};
