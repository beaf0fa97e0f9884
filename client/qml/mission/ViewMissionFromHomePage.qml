// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission and pin state holders from the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// "viewMission" over the home map: the mission panel of the route's mission.
Item {
    id: page

    property RoutePage routePage: null
    // The panel draws its own close button.
    readonly property bool drawsOwnChrome: true

    ViewMissionPanel {
        anchors.fill: parent
        missionId: page.routePage ? String(page.routePage.pathParameters["idMission"] || "") : ""
        openSource: "home"
        mobile: ResponsiveLayout.widthClassOf(page.Window.width) === ResponsiveLayout.Mobile
    }
}
