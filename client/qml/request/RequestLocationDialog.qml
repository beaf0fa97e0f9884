// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Core

// Where a requested mission lies: a 600 by 400 read-only map with its marker, zoom controls
// and close button; a tap outside closes it too. Each opening starts again at zoom 15.
Popup {
    id: dialog

    property real latitude: 0
    property real longitude: 0
    property bool rounded: true

    objectName: "requestLocationDialog"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(600, (parent ? parent.width : 600) - 32)
    height: Math.min(400, (parent ? parent.height : 400) - 32)
    padding: 0
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    background: Rectangle { radius: dialog.rounded ? 12 : 0; color: "white" }

    contentItem: Item {
        clip: true
        BoundLoader {
            anchors.fill: parent
            active: dialog.opened || dialog.visible
            sourceComponent: ReadOnlyLocationMap {
                objectName: "requestLocationMap"
                latitude: dialog.latitude
                longitude: dialog.longitude
                tileServer: ClientAppConfig.tileServer
                compact: false
                onCloseRequested: dialog.close()
            }
        }
    }
}
