// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder from the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// "viewMyMission" over the poster's missions: the mission panel of the route's mission, as
// its poster sees it.
Item {
    id: page

    property RoutePage routePage: null
    // The panel draws its own close button.
    readonly property bool drawsOwnChrome: true

    ViewMissionPanel {
        anchors.fill: parent
        missionId: page.routePage ? String(page.routePage.arguments.missionId || "") : ""
        openSource: "myMissions"
        mobile: ResponsiveLayout.widthClassOf(page.Window.width) === ResponsiveLayout.Mobile
    }
}
