// SPDX-License-Identifier: MIT
#include "report_abuse_route.h"

#include "core/router/route_location.h"

namespace {

// Builds the two routes that lead to the report form and names the separate QML view used over the
// missions. Both routes go through one helper, so they share a QML page and an argument mapping
// and differ only in path, name and page name.
Route reportRoute(const QString &path, const QString &name, const QString &page)
{
    static const QUrl qml(QStringLiteral("qrc:/Tasklora/Community/qml/community/ReportAbusePage.qml"));
    return Route::plain(path, name, page)
        .withQml(qml)
        .withArguments([](const RouteParams &params, const RouteParams &query) {
            // These keys have to match the :reportedUserId and :missionId segments of the paths
            // below.
            QVariantMap args{{QStringLiteral("reportedUserId"), params.value(QStringLiteral("reportedUserId"))},
                             {QStringLiteral("missionId"), params.value(QStringLiteral("missionId"))}};
            // Without a return location in the query the key is left out altogether, so the page
            // gets no profileUri argument.
            if (const auto uri = RouteLocation::returnLocation(query, QStringLiteral("profileUri")))
                args.insert(QStringLiteral("profileUri"), *uri);
            return args;
        });
}

} // namespace

QUrl ReportAbuseRoute::overMyMissionsView()
{
    return QUrl(QStringLiteral("qrc:/Tasklora/Community/qml/community/ReportAbuseFromMissionPage.qml"));
}

const QList<Route> &ReportAbuseRoute::routes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Route> list = {
        reportRoute(QStringLiteral("/reportAbuseFromUserProfileFromHome/:reportedUserId/:missionId"),
                    QStringLiteral("reportAbuseFromUserProfileFromHome"),
                    QStringLiteral("ReportAbuseFromUserProfileFromHomePage")),
        reportRoute(QStringLiteral("/reportAbuseFromUserProfileFromRequest/:reportedUserId/:missionId"),
                    QStringLiteral("reportAbuseFromUserProfileFromRequest"),
                    QStringLiteral("ReportAbuseFromUserProfileFromRequestPage")),
    };
    return list;
}
