// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder from the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The add form as a route page. Inside the home overlay the slot already frames it; from the
// missions list it draws the list again beneath, a veil, and the panel at the right edge
// (wider windows) or a sheet from the bottom (phones).
Item {
    id: page

    property RoutePage routePage: null
    readonly property bool fromMyMissions: routePage !== null && routePage.routeName === "addMissionFromMyMission"
    readonly property bool mobile: ResponsiveLayout.widthClassOf(Window.window ? Window.window.width : width) === ResponsiveLayout.Mobile
    readonly property string returnRoute: fromMyMissions ? "myMissions" : "home"
    // The home overlay then leaves the card, its shadow and the close icon to this page.
    readonly property bool drawsOwnChrome: true
    readonly property bool mirrored: page.LayoutMirroring.enabled

    // Over the missions list Escape closes the form as a tap on the veil does; inside the home
    // overlay its frame does.
    Keys.onEscapePressed: event => {
        if (page.fromMyMissions)
            Router.goNamed(page.returnRoute)
        else
            event.accepted = false
    }

    Loader {
        anchors.fill: parent
        active: page.fromMyMissions
        source: active ? "../mymissions/MyMissionRootPage.qml" : ""
    }

    Rectangle {
        anchors.fill: parent
        visible: page.fromMyMissions
        color: "black"
        opacity: page.mobile ? 0.35 : 0.4
        // Takes every tap (the list beneath never answers); only the sheet's backdrop closes.
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: if (page.mobile) Router.goNamed(page.returnRoute)
        }
    }

    Rectangle {
        id: panel
        objectName: "addMissionPanel"
        color: "white"
        radius: page.mobile ? (page.fromMyMissions ? 20 : 16) : 16
        border.color: page.mobile ? "transparent" : Theme.shadow8
        width: page.mobile ? page.width : Math.min(400, page.width - 24)
        height: page.mobile ? (page.fromMyMissions ? page.height * 0.75 : page.height)
                            : page.height - (page.fromMyMissions ? 24 : 29)
        x: page.mobile ? 0 : (page.mirrored ? (page.fromMyMissions ? 12 : 24)
                                            : page.width - width - (page.fromMyMissions ? 12 : 24))
        y: page.mobile ? page.height - height : (page.fromMyMissions ? 12 : 5)
        // Taps on the panel stay on it.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        AddMissionForm {
            anchors.fill: parent
            mobile: page.mobile
            returnRoute: page.returnRoute
            routePage: page.routePage
        }
    }
}
