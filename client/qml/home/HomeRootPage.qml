// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the session from the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The page of "/home" and of its child routes: the home map, and over it the child route's
// page. Every level has its own map; the one beneath keeps its position while overlays open,
// close and change.
Item {
    id: root

    property RoutePage routePage: null
    readonly property string routeName: routePage ? routePage.routeName : ""
    readonly property bool hasOverlay: routeName.length > 0 && routeName !== "home"
    readonly property Item map: mapPage

    implicitWidth: 1280
    implicitHeight: 800

    HomeMapViewPage {
        id: mapPage
        anchors.fill: parent
        overlaid: root.hasOverlay
    }

    // The child route's page over the map. The pages of the mission view, the pin view, the
    // chat beside a mission and the add-mission form go into this slot.
    HomeOverlaySlot {
        anchors.fill: parent
        visible: root.hasOverlay
        routePage: root.hasOverlay ? root.routePage : null
    }
}
