// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// Where a child route of "/home" draws over the map: on desktop and tablet a 400-wide panel
// against the right edge over a dimmed map (the chat beside a mission in a second column to
// its left, over a map that stays usable), on mobile a sheet from the bottom that goes back
// to "home" once it has been closed. The page shown is the route's panel (the route table's);
// until it exists the route's name and parameters stand in its place.
Item {
    id: slot

    property RoutePage routePage: null
    readonly property string routeName: routePage ? routePage.routeName : ""
    readonly property bool mobile: ResponsiveLayout.widthClassOf(width) === ResponsiveLayout.Mobile
    // The chat beside a mission: wide windows only; a phone opens the chat page instead.
    readonly property string chatBackRoute: MissionChatRoutes.backRouteFor(routeName)
    readonly property bool withChat: chatBackRoute.length > 0
    readonly property string chatId: routePage ? MissionChatRoutes.chatIdOfRoute(routeName, routePage.pathParameters) : ""

    readonly property url panelUrl: routePage ? routePage.panel : ""

    // --- Desktop and tablet ---------------------------------------------------------------
    Rectangle {
        anchors.fill: parent
        visible: !slot.mobile && !slot.withChat
        color: "black"
        opacity: 0.4
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: Router.goNamed("home") }
    }

    // The panel's files are read when a child route first shows it: the map alone needs none.
    Loader {
        id: desktopPanel
        objectName: "homeOverlayPanel"
        active: !slot.mobile && slot.routePage !== null
        width: Math.min(active && item && item.drawsChrome ? 424 : 400, slot.width)
        height: slot.height
        x: slot.LayoutMirroring.enabled ? 0 : slot.width - width
        source: Qt.resolvedUrl("HomeOverlayPanel.qml")
        onLoaded: item.slot = slot
    }

    FeatureView {
        objectName: "homeChatColumn"
        shown: !slot.mobile && slot.withChat
        width: Math.min(400, Math.max(0, slot.width - desktopPanel.width))
        height: slot.height
        x: slot.LayoutMirroring.enabled ? desktopPanel.width : slot.width - desktopPanel.width - width
        viewUrl: FeatureViews.missionChat
        properties: ({ chatId: slot.chatId, backRoute: slot.chatBackRoute })
    }

    // --- Phones ---------------------------------------------------------------------------
    Loader {
        anchors.fill: parent
        active: slot.mobile && !slot.withChat && slot.routePage !== null
        source: Qt.resolvedUrl("HomeOverlaySheet.qml")
        onLoaded: item.slot = slot
    }
}
