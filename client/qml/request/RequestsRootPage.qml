// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the request state holder and the router of the running client)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Request

// The page of "/myRequests" and of its child routes: the worker's requests, and over them
// the mission (or the mission and its chat) of the child route.
Item {
    id: root

    property RoutePage routePage: null
    readonly property string routeName: routePage ? routePage.routeName : ""
    readonly property var params: routePage ? routePage.pathParameters : ({})

    RequestPage { anchors.fill: parent }

    BoundLoader {
        anchors.fill: parent
        active: root.routeName === "viewMissionFromRequest" || root.routeName === "chatFromViewMissionFromRequest"
        sourceComponent: RequestMissionOverlay {
            missionId: root.params.idMission || ""
            chatId: root.routeName === "chatFromViewMissionFromRequest" ? (root.params.idChat || "") : ""
        }
    }
}
