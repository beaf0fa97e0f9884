// SPDX-License-Identifier: MIT
#include "mission_route.h"

#include "core/router/route_location.h"

// Supplies the mission pages to the router as one tree of routes, and hands other features the
// URLs of views they show themselves. The tree has the my-missions list at its root. Most children
// load that same list QML again and differ in the arguments they derive from the path and query,
// and in the panel chosen from those arguments. The forms that add and update a mission load their
// own QML instead.
QUrl MissionRoute::chatBesideMissionView()
{
    // The compiler does not check these resource paths, so a QML file that moves needs its string
    // changed here too.
    return QUrl(QStringLiteral("qrc:/Tasklora/Mission/qml/mission/ChatFromMission.qml"));
}

QUrl MissionRoute::panelView()
{
    return QUrl(QStringLiteral("qrc:/Tasklora/Mission/qml/mission/ViewMissionPanel.qml"));
}

QUrl MissionRoute::panelOverMapView()
{
    return QUrl(QStringLiteral("qrc:/Tasklora/Mission/qml/mission/ViewMissionFromHomePage.qml"));
}

// The route for adding a mission, below, takes its view from here as well, so a change reaches
// both uses.
QUrl MissionRoute::addMissionView()
{
    return QUrl(QStringLiteral("qrc:/Tasklora/Mission/qml/mission/forms/AddMissionPage.qml"));
}

const QList<Route> &MissionRoute::routes()
{
    // The lambda runs on the first call only, and later calls return the same list.
    static const QList<Route> list = [] {
        // Every page is the my-missions list with at most one child page over it.
        const QString page = QStringLiteral("MyMissionRootPage");
        const QUrl qml(QStringLiteral("qrc:/Tasklora/Mission/qml/mission/mymissions/MyMissionRootPage.qml"));
        const QString missionId = QStringLiteral("missionId");
        const QString idMission = QStringLiteral("idMission");
        // What the panel over the list shows for a child.
        const QUrl requestsPanel(
            QStringLiteral("qrc:/Tasklora/Mission/qml/mission/mymissions/MissionRequestsPanel.qml"));
        const QUrl missionPanel(QStringLiteral("qrc:/Tasklora/Mission/qml/mission/forms/ViewMyMissionPage.qml"));

        Route update = Route::plain(QStringLiteral("/updateMission/:idMission"), QStringLiteral("updateMission"), page);
        // Each pair is the page's argument name, then the path parameter it is read from:
        // "/updateMission/42" gives missionId "42".
        update.withArguments(pathArguments({{missionId, idMission}}));
        update.withQml(QUrl(QStringLiteral("qrc:/Tasklora/Mission/qml/mission/forms/UpdateMissionPage.qml")));

        // The path has no leading slash because this route sits under links. Its own pattern has
        // only idChat, so the idMission read below comes from the parent's path.
        Route chat = Route::plain(QStringLiteral("chat/:idChat"), QStringLiteral("chatFromRequestsMission"), page);
        chat.withQml(qml);
        chat.withPanel(requestsPanel);
        chat.withArguments(
            pathArguments({{missionId, idMission}, {QStringLiteral("chatId"), QStringLiteral("idChat")}}));

        // The chat route is copied into the child list here, so it has to be fully set up before
        // this line.
        Route links
            = Route::plain(QStringLiteral("/missionLinks/:idMission"), QStringLiteral("missionLinks"), page, {chat});
        links.withQml(qml);
        links.withPanel(requestsPanel);
        // A lambda is used because requestsOnly is a constant and not a path parameter. It
        // captures the names by value, since it outlives this initialiser.
        links.withArguments([missionId, idMission](const RouteParams &path, const RouteParams &) {
            return QVariantMap{{missionId, path.value(idMission)}, {QStringLiteral("requestsOnly"), true}};
        });

        // The stable key keeps the list while moving between missions or toggling the requests view.
        Route view = Route::plain(QStringLiteral("/viewMyMission/:idMission"), QStringLiteral("viewMyMission"), page);
        view.withKey(QStringLiteral("mission_root_stable"));
        view.withQml(qml);
        // Only the exact text "true" turns the requests view on; a missing parameter, "1" or
        // "TRUE" gives false.
        view.withArguments([missionId, idMission](const RouteParams &path, const RouteParams &query) {
            return QVariantMap{{missionId, path.value(idMission)},
                               {QStringLiteral("isViewRequests"),
                                query.value(QStringLiteral("isViewRequests")) == QLatin1String("true")}};
        });
        // Reads the isViewRequests argument built just above, so the two keys must stay the same.
        // "/viewMyMission/7?isViewRequests=true" shows the requests panel, and "/viewMyMission/7"
        // the mission panel.
        view.withPanel([requestsPanel, missionPanel](const QVariantMap &arguments) {
            return arguments.value(QStringLiteral("isViewRequests")).toBool() ? requestsPanel : missionPanel;
        });

        Route rate = Route::plain(QStringLiteral("/rateUserFromMission/:idMission"),
                                  QStringLiteral("rateUserFromMission"), page);
        rate.withQml(qml);
        rate.withArguments(pathArguments({{missionId, idMission}}));

        Route profile = Route::plain(QStringLiteral("/otherUserProfile/:userId"),
                                     QStringLiteral("otherUserProfileFromMission"), page);
        profile.withQml(qml);
        profile.withArguments([](const RouteParams &path, const RouteParams &query) {
            QVariantMap args{{QStringLiteral("userId"), path.value(QStringLiteral("userId"))}};
            // Without a return location the key is left out altogether, not inserted empty.
            if (const auto from = RouteLocation::returnLocation(query, QStringLiteral("from")))
                args.insert(QStringLiteral("returnLocation"), *from);
            return args;
        });

        Route report = Route::plain(QStringLiteral("/reportAbuse/:missionId/:userId"),
                                    QStringLiteral("reportAbuseFromMission"), page);
        report.withQml(qml);
        // This path names its parameter missionId, not idMission, so both halves of the pair are
        // the same.
        report.withArguments(
            pathArguments({{missionId, missionId}, {QStringLiteral("userId"), QStringLiteral("userId")}}));

        return QList<Route>{
            Route::plain(QStringLiteral("/myMissions"), QStringLiteral("myMissions"), page,
                         {
                             Route::plain(QStringLiteral("/addMissionFromMyMission"),
                                          QStringLiteral("addMissionFromMyMission"), page)
                                 .withQml(addMissionView()),
                             update,
                             links,
                             view,
                             rate,
                             profile,
                             report,
                         })
                .withQml(qml),
        };
    }();
    return list;
}
