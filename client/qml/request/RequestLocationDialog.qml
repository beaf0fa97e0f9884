// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Client

// Where a requested mission lies: a 600 by 400 map, closed by its button or a tap outside.
Popup {
    id: dialog

    property real latitude: 0
    property real longitude: 0
    property bool rounded: true

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(600, (parent ? parent.width : 600) - 32)
    height: Math.min(400, (parent ? parent.height : 400) - 32)
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    background: Rectangle { radius: dialog.rounded ? 12 : 0; color: "white" }

    contentItem: Item {
        clip: true
        Loader {
            anchors.fill: parent
            active: dialog.opened
            sourceComponent: TileMap {
                tileServer: ClientAppConfig.tileServer
                Component.onCompleted: moveTo(dialog.latitude, dialog.longitude, 15)
            }
        }
        Rectangle {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 10
            width: 36
            height: 36
            radius: 18
            color: "white"
            border.color: "#FFE0E0E0"
            Icon { anchors.centerIn: parent; name: "close"; size: 18 }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: dialog.close() }
        }
    }
}
