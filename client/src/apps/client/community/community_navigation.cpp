// SPDX-License-Identifier: MIT
#include "community_navigation.h"

#include "core/result/result_host.h"
#include "core/router/default_router.h"
#include "core/router/route_location.h"
#include "helpers/application_end.h"

#include <QPointer>

// Works out where the community pages lead and carries it out on the router. The target methods
// prefer a route handed in when it is a location in this client and otherwise build one from a
// route name; a name the table cannot resolve gives an empty text. `goTo` reads an empty text as a
// step back, so callers can pass a target on unchecked. The object holds no state of its own:
// apart from the singleton's creation, its methods only compute texts or drive the router and the
// result host.
CommunityNavigation *CommunityNavigation::create(QQmlEngine *, QJSEngine *)
{
    static QPointer<CommunityNavigation> instance;
    // The guarded pointer turns null when the object is destroyed, so a later call makes a new one
    // instead of returning a dangling pointer.
    if (!instance)
        instance = ApplicationEnd::owned(new CommunityNavigation(nullptr));
    // Without this the QML engine would take the returned singleton as its own and delete it along
    // with itself.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

bool CommunityNavigation::fromRequest(const QString &routeName)
{
    return routeName == QLatin1String("viewOtherUserProfileFromRequset")
        || routeName == QLatin1String("reportAbuseFromUserProfileFromRequest");
}

qreal CommunityNavigation::phoneTopInset(const QString &routeName)
{
    const bool underHeader = routeName == QLatin1String("viewOtherUserProfileFromRequset")
        || routeName == QLatin1String("viewOtherUserProfileFromMission");
    return underHeader ? 60 : 0;
}

QString CommunityNavigation::backdropRoute(bool fromRequest)
{
    return fromRequest ? QStringLiteral("viewMissionFromRequest") : QStringLiteral("viewMission");
}

QString CommunityNavigation::profileBarrierTarget(bool fromRequest, const QString &returnRoute,
                                                  const QString &missionId)
{
    if (!returnRoute.isEmpty() && RouteLocation::isInApp(returnRoute))
        return returnRoute;
    return DefaultRouter::routerProvider()
        .table()
        .locationFor(backdropRoute(fromRequest), {{QStringLiteral("idMission"), missionId}})
        .value_or(QString());
}

QString CommunityNavigation::reportCloseTarget(bool fromRequest, const QString &profileUri,
                                               const QString &reportedUserId, const QString &missionId)
{
    if (!profileUri.isEmpty() && RouteLocation::isInApp(profileUri))
        return profileUri;
    return profileLocation(fromRequest, reportedUserId, missionId);
}

QString CommunityNavigation::profileLocation(bool fromRequest, const QString &userId, const QString &missionId)
{
    const QString name
        = fromRequest ? QStringLiteral("viewOtherUserProfileFromRequset") : QStringLiteral("viewOtherUserProfile");
    return DefaultRouter::routerProvider()
        .table()
        .locationFor(name, {{QStringLiteral("id"), userId}, {QStringLiteral("missionId"), missionId}})
        .value_or(QString());
}

void CommunityNavigation::goTo(const QString &location)
{
    // An empty target goes back with no fallback, so on the only page nothing happens.
    if (location.isEmpty())
        back(QString());
    else
        DefaultRouter::routerProvider().go(location);
}

void CommunityNavigation::back(const QString &fallback)
{
    DefaultRouter &router = DefaultRouter::routerProvider();
    // `pop` runs first; the fallback counts only when it reports that there was no page to go back
    // to.
    if (!router.pop() && !fallback.isEmpty())
        router.go(fallback);
}

void CommunityNavigation::showReportSent()
{
    ResultHost::instance()->show(ResultDialog::success(QStringLiteral("content/images/SendRequestSuccessfully.gif"),
                                                       qtTrId("report_submitted"),
                                                       qtTrId("report_Confirmation_Message"), 3000));
}
