// SPDX-License-Identifier: MIT
#include "other_user_profile_route.h"

#include "core/router/route_location.h"

namespace {

// Builds the routes that show another user's profile and gives the page address for the view over
// the my-missions page. The routes share one QML page and differ in path, name and page name. When
// one is opened, its path parameters and query become the page's arguments.
Route profileRoute(const QString &path, const QString &name, const QString &page)
{
    static const QUrl qml(QStringLiteral("qrc:/Tasklora/Community/qml/community/OtherUserProfilePage.qml"));
    return Route::plain(path, name, page)
        .withQml(qml)
        .withArguments([](const RouteParams &params, const RouteParams &query) {
            // The path's "id" is renamed for the page: /viewOtherUserProfileFromHome/7/42 gives
            // userId "7" and missionId "42".
            QVariantMap args{{QStringLiteral("userId"), params.value(QStringLiteral("id"))},
                             {QStringLiteral("missionId"), params.value(QStringLiteral("missionId"))}};
            // returnRoute is set only when the query yields a return location, so the page must
            // cope without it.
            if (const auto from = RouteLocation::returnLocation(query, QStringLiteral("from")))
                args.insert(QStringLiteral("returnRoute"), *from);
            return args;
        });
}

} // namespace

QUrl OtherUserProfileRoute::overMyMissionsView()
{
    return QUrl(QStringLiteral("qrc:/Tasklora/Community/qml/community/MyMissionUserProfilePage.qml"));
}

const QList<Route> &OtherUserProfileRoute::routes()
{
    static const QList<Route> list = {
        profileRoute(QStringLiteral("/viewOtherUserProfileFromHome/:id/:missionId"),
                     QStringLiteral("viewOtherUserProfile"), QStringLiteral("OtherUserProfileFromMissionMapPage")),
        profileRoute(QStringLiteral("/viewOtherUserProfileFromRequset/:id/:missionId"),
                     QStringLiteral("viewOtherUserProfileFromRequset"),
                     QStringLiteral("OtherUserProfileFromRequestPage")),
        profileRoute(QStringLiteral("/viewOtherUserProfileFromMission/:id/:missionId"),
                     QStringLiteral("viewOtherUserProfileFromMission"),
                     QStringLiteral("OtherUserProfileFromMissionPage")),
    };
    return list;
}
