// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// Where a child route of "/home" draws over the map: on desktop and tablet a 400-wide panel
// against the right edge over a dimmed map, on mobile a sheet from the bottom. The page
// shown in it belongs to its feature (`pageFor`); until it exists the route's name and
// parameters stand in its place. Closing returns to "home".
Item {
    id: slot

    property RoutePage routePage: null
    readonly property string routeName: routePage ? routePage.routeName : ""
    readonly property bool mobile: ResponsiveLayout.widthClassOf(width) === ResponsiveLayout.Mobile

    // The feature page of a child route, or an empty url while it has none.
    function pageFor(name) {
        if (name === "viewMission")
            return Qt.resolvedUrl("../mission/ViewMissionFromHomePage.qml")
        if (name === "viewOtherPin")
            return Qt.resolvedUrl("../mission/ViewPinFromHomePage.qml")
        if (name === "addMissionFromHome")
            return Qt.resolvedUrl("../missionForms/AddMissionPage.qml")
        return ""
    }
    // A feature page that draws its own card and close button.
    readonly property bool pageDrawsChrome: featurePage.item !== null && featurePage.item.drawsOwnChrome === true

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: slot.mobile ? 0.3 : 0.35
        TapHandler { onTapped: Router.goNamed("home") }
    }

    Rectangle {
        id: panel
        objectName: "homeOverlayPanel"
        color: slot.pageDrawsChrome && !slot.mobile ? "transparent" : "white"
        width: slot.mobile ? slot.width : Math.min(slot.pageDrawsChrome ? 424 : 400, slot.width)
        height: slot.mobile ? slot.height * 0.7 : slot.height
        x: slot.mobile ? 0 : (slot.LayoutMirroring.enabled ? 0 : slot.width - width)
        y: slot.mobile ? slot.height - height : 0
        radius: slot.mobile ? 16 : 0

        Loader {
            id: featurePage
            anchors.fill: parent
            active: slot.pageFor(slot.routeName).toString().length > 0
            source: active ? slot.pageFor(slot.routeName) : ""
            onLoaded: if (item.hasOwnProperty("routePage")) item.routePage = Qt.binding(() => slot.routePage)
        }

        RoutePlaceholderPage {
            anchors.fill: parent
            visible: !featurePage.active
            routePage: slot.routePage
        }

        MapIcon {
            objectName: "homeOverlayClose"
            visible: !slot.pageDrawsChrome
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            size: 24
            color: "#FF616161"
            path: "M5 6.4L6.4 5 12 10.6 17.6 5 19 6.4 13.4 12 19 17.6 17.6 19 12 13.4 6.4 19 5 17.6 10.6 12z"
            TapHandler { onTapped: Router.goNamed("home") }
        }
    }
}
