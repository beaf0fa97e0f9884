// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the state holders of the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Client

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
        TapHandler { onTapped: if (!overlay.withChat) Router.goNamed("myRequests") }
    }
    ViewMissionPanel {
        id: desktopPanel
        visible: !overlay.mobile
        missionId: overlay.missionId
        openSource: "request"
        width: Math.min(400, overlay.width)
        height: overlay.height
        x: overlay.LayoutMirroring.enabled ? 0 : overlay.width - width
    }
    Rectangle {
        visible: !overlay.mobile && overlay.withChat
        width: Math.min(400, overlay.width - desktopPanel.width)
        height: overlay.height
        x: overlay.LayoutMirroring.enabled ? desktopPanel.width : overlay.width - desktopPanel.width - width
        color: "#FFF7F7F7"
        Text {
            anchors.centerIn: parent
            text: qsTrId("Messages")
            font.family: Theme.fontFamily
            font.pixelSize: 16
            color: "#FF9E9E9E"
        }
        Rectangle {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 10
            width: 32; height: 32; radius: 16; color: "white"
            Icon { anchors.centerIn: parent; name: "close"; size: 16 }
            TapHandler { onTapped: Router.goNamed("viewMissionFromRequest", { idMission: overlay.missionId }) }
        }
    }

    // Narrow windows: the chat route draws nothing over the list.
    Rectangle {
        anchors.fill: parent
        visible: overlay.mobile && !overlay.withChat && sheet.y < overlay.height
        color: "black"
        opacity: 0.35 * (1 - (sheet.y - (overlay.height - sheet.height)) / Math.max(1, sheet.height))
        TapHandler { onTapped: sheet.close() }
    }
    Rectangle {
        id: sheet
        property bool open: false
        function close() { open = false }
        visible: overlay.mobile && !overlay.withChat
        width: overlay.width
        height: overlay.height * 0.75
        y: open ? overlay.height - height : overlay.height
        radius: 20
        color: "white"
        Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        onYChanged: if (!open && y >= overlay.height && overlay.mobile && visible) Router.goNamed("myRequests")
        Component.onCompleted: Qt.callLater(() => { sheet.open = true })
        DragHandler {
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onActiveChanged: if (!active && translation.y > 80) sheet.close()
        }
        ViewMissionPanel {
            anchors.fill: parent
            anchors.topMargin: 12
            missionId: overlay.missionId
            openSource: "request"
            mobile: true
        }
    }
}
