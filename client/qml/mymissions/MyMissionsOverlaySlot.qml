// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// Where a child route of "/myMissions" draws over the list: the rating form centred over a
// dimmed list; every other child page on desktop and tablet in a 400-wide panel against the
// right edge, with a second 400-wide column to its left for the chat beside a mission, and on
// phones in a sheet from the bottom. Closing returns to "myMissions".
Item {
    id: slot

    property RoutePage routePage: null
    readonly property string routeName: routePage ? routePage.routeName : ""
    readonly property bool mobile: ResponsiveLayout.widthClassOf(width) === ResponsiveLayout.Mobile
    readonly property bool rating: routeName === "rateUserFromMission"
    readonly property bool withChat: routeName === "chatFromRequestsMission"

    // The page of a child route in the panel, or "" while its feature has none here.
    function pageFor(name) {
        if (name === "missionLinks" || name === "chatFromRequestsMission")
            return Qt.resolvedUrl("MissionRequestsPanel.qml")
        if (name === "viewMyMission" && routePage && routePage.arguments.isViewRequests === true)
            return Qt.resolvedUrl("MissionRequestsPanel.qml")
        if (name === "viewMyMission")
            return Qt.resolvedUrl("../missionForms/ViewMyMissionPage.qml")
        return ""
    }
    // The conversation beside a mission (left column), or "" while there is none.
    function chatPageFor(name) {
        return ""
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: slot.rating ? 0.4 : (slot.mobile ? 0.3 : 0.35)
        TapHandler { enabled: !slot.rating; onTapped: Router.goNamed("myMissions") }
    }

    Loader {
        anchors.fill: parent
        active: slot.rating
        sourceComponent: RateUserFromMissionPage {
            missionId: slot.routePage ? String(slot.routePage.arguments.missionId || slot.routePage.pathParameters.idMission || "") : ""
        }
    }

    Rectangle {
        id: panel
        objectName: "myMissionsOverlayPanel"
        visible: !slot.rating
        color: "white"
        width: slot.mobile ? slot.width : Math.min(400, slot.width)
        height: slot.mobile ? slot.height * 0.7 : slot.height
        x: slot.mobile ? 0 : (slot.LayoutMirroring.enabled ? 0 : slot.width - width)
        y: slot.mobile ? slot.height - height : 0
        radius: slot.mobile ? 16 : 0

        Loader {
            id: featurePage
            anchors.fill: parent
            active: panel.visible && slot.pageFor(slot.routeName).toString().length > 0
            source: active ? slot.pageFor(slot.routeName) : ""
            onLoaded: if (item.hasOwnProperty("routePage")) item.routePage = Qt.binding(() => slot.routePage)
        }

        RoutePlaceholderPage {
            anchors.fill: parent
            visible: !featurePage.active
            routePage: slot.routePage
        }

        MapIcon {
            objectName: "myMissionsOverlayClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            size: 24
            color: "#FF616161"
            path: "M5 6.4L6.4 5 12 10.6 17.6 5 19 6.4 13.4 12 19 17.6 17.6 19 12 13.4 6.4 19 5 17.6 10.6 12z"
            TapHandler { onTapped: Router.goNamed("myMissions") }
        }
    }

    // The chat beside a mission: desktop and tablet only, in the column left of the panel.
    Rectangle {
        objectName: "myMissionsChatColumn"
        visible: slot.withChat && !slot.mobile && !slot.rating
        color: "white"
        width: Math.min(400, Math.max(0, slot.width - panel.width))
        height: slot.height
        x: slot.LayoutMirroring.enabled ? panel.width : slot.width - panel.width - width
        Loader {
            anchors.fill: parent
            active: parent.visible && slot.chatPageFor(slot.routeName).toString().length > 0
            source: active ? slot.chatPageFor(slot.routeName) : ""
            onLoaded: if (item.hasOwnProperty("routePage")) item.routePage = Qt.binding(() => slot.routePage)
        }
    }
}
