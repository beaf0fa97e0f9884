// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/community_routes.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>

// Where the community pages lead: the barrier around a profile, the close of a report form,
// and the page drawn underneath. Locations come back as texts; an empty text means "back
// one page".
class CommunityNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // No default constructor: QML must take the one instance through create().
    explicit CommunityNavigation(QObject *parent) : QObject(parent) {}

    static CommunityNavigation *create(QQmlEngine *, QJSEngine *);

    // Whether a profile or report route was opened from the requests list.
    Q_INVOKABLE static bool fromRequest(const QString &routeName);
    // Room a narrow profile page leaves at its top for the phone's header, which the frame shows
    // over the routes opened from the requests list and from a mission, not over the map's.
    Q_INVOKABLE static qreal phoneTopInset(const QString &routeName);
    // The route whose page lies under a profile: the mission panel over the map or the requests.
    Q_INVOKABLE static QString backdropRoute(bool fromRequest);

    // A tap on the dimmed area around the desktop profile: `returnRoute` when it is a location
    // in this client, else the mission panel of that origin.
    Q_INVOKABLE static QString profileBarrierTarget(bool fromRequest, const QString &returnRoute,
                                                    const QString &missionId);
    // Closing a report form: `profileUri` when it is a location in this client, else the
    // profile of that origin.
    Q_INVOKABLE static QString reportCloseTarget(bool fromRequest, const QString &profileUri,
                                                 const QString &reportedUserId, const QString &missionId);
    // The profile of `userId` over the mission panel of that origin.
    static QString profileLocation(bool fromRequest, const QString &userId, const QString &missionId);

    // The router's go to a target; an empty target goes back one page.
    Q_INVOKABLE static void goTo(const QString &location);
    // Back one page; to `fallback` when there is no page to go back to.
    Q_INVOKABLE static void back(const QString &fallback = QString());

    // Shows the report confirmation on the window's result host: it stays while the page that
    // asked for it goes.
    Q_INVOKABLE static void showReportSent();
};

// The profile and report pages' way to the routes above.
class CommunityNavigationRoutes : public CommunityRoutes {
public:
    QString profileBarrierTarget(bool fromRequest, const QString &returnRoute, const QString &missionId) const override
    {
        return CommunityNavigation::profileBarrierTarget(fromRequest, returnRoute, missionId);
    }
    QString profileLocation(bool fromRequest, const QString &userId, const QString &missionId) const override
    {
        return CommunityNavigation::profileLocation(fromRequest, userId, missionId);
    }
    void goTo(const QString &location) const override { CommunityNavigation::goTo(location); }
};
