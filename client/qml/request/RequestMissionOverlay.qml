// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the state holders of the running client)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// A requested mission over the requests list: on wide windows a panel at the trailing edge
// over a dimmed list (with the chat beside it when the route names one); on narrow windows
// a sliding panel from the bottom that returns to the list when it closes.
Item {
    id: overlay

    property string missionId: ""
    property string chatId: ""
    readonly property bool mobile: ResponsiveLayout.widthClassOf(width) === ResponsiveLayout.Mobile
    readonly property bool withChat: chatId.length > 0

    // Wide windows.
    Rectangle {
        anchors.fill: parent
        visible: !overlay.mobile
        color: "black"
        opacity: overlay.withChat ? 0.3 : 0.4
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: if (!overlay.withChat) Router.goNamed("myRequests") }
    }
    // Only one form of the panel exists at a time: each loads the mission as its form does.
    FeatureView {
        id: desktopPanel
        objectName: "requestMissionPanel"
        shown: !overlay.mobile
        width: Math.min(400, overlay.width)
        height: overlay.height
        x: overlay.LayoutMirroring.enabled ? 0 : overlay.width - width
        viewUrl: FeatureViews.missionPanel
        properties: ({ missionId: overlay.missionId, openSource: "request" })
    }
    FeatureView {
        objectName: "requestChatColumn"
        shown: !overlay.mobile && overlay.withChat
        width: Math.min(400, overlay.width - desktopPanel.width)
        height: overlay.height
        x: overlay.LayoutMirroring.enabled ? desktopPanel.width : overlay.width - desktopPanel.width - width
        viewUrl: FeatureViews.missionChat
        properties: ({ chatId: overlay.chatId, backRoute: "viewMissionFromRequest" })
    }

    // Narrow windows: the chat route draws nothing over the list.
    BoundLoader {
        anchors.fill: parent
        active: overlay.mobile && !overlay.withChat
        sourceComponent: MissionSheet {
            id: requestSheet
            openFraction: 0.75
            backdropOpacity: 0.35
            showHandle: false
            onDismissed: if (overlay.visible) Router.goNamed("myRequests")
            // Escape closes the sheet as a tap beside it does.
            KeyboardScope {
                anchors.fill: parent
                Keys.onEscapePressed: requestSheet.close()
                FeatureView {
                    anchors.fill: parent
                    viewUrl: FeatureViews.missionPanel
                    properties: ({ missionId: overlay.missionId, openSource: "request", mobile: true })
                }
            }
        }
    }
}
