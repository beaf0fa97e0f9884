// SPDX-License-Identifier: MIT
#include "request_route.h"

// Describes three nested routes that all show the same page from the same QML file; what differs
// is the path and the ids handed over. The list carries no id, the mission view adds the
// mission's, and the chat below it passes both, so the page can tell the levels apart by its
// arguments.
const QList<Route> &RequestRoute::routes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Route> list = [] {
        const QString page = QStringLiteral("RequestsRootPage");
        const QUrl qml(QStringLiteral("qrc:/Tasklora/Request/qml/request/RequestsRootPage.qml"));
        // Must match the ":idMission" placeholder in the paths below; the same holds for idChat.
        const QString idMission = QStringLiteral("idMission");
        const QString idChat = QStringLiteral("idChat");
        return QList<Route>{
            Route::plain(
                QStringLiteral("/myRequests"), QStringLiteral("myRequests"), page,
                {
                    Route::plain(QStringLiteral("/viewMissionFromRequest/:idMission"),
                                 QStringLiteral("viewMissionFromRequest"), page,
                                 {
                                     Route::plain(QStringLiteral("chat/:idChat"),
                                                  QStringLiteral("chatFromViewMissionFromRequest"), page)
                                         .withArguments(pathArguments({{idMission, idMission}, {idChat, idChat}}))
                                         .withQml(qml),
                                 })
                        .withArguments(pathArguments({{idMission, idMission}}))
                        .withQml(qml),
                })
                .withQml(qml),
        };
    }();
    return list;
}
