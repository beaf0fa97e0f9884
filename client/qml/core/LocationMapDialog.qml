// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared

// A 600 by 400 dialog holding the read-only map of one place; a tap outside closes it.
// Each opening makes a new map, so it starts again at zoom 15 on the place.
Popup {
    id: dialog

    property real latitude: 0
    property real longitude: 0
    property string tileServer: ""
    property bool compact: true

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 0
    width: Math.min(600, (parent ? parent.width : 600) - 32)
    height: Math.min(400, (parent ? parent.height : 400) - 32)
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    background: Rectangle { radius: 12; color: "white" }

    contentItem: Item {
        clip: true
        BoundLoader {
            anchors.fill: parent
            active: dialog.opened || dialog.visible
            sourceComponent: ReadOnlyLocationMap {
                latitude: dialog.latitude
                longitude: dialog.longitude
                tileServer: dialog.tileServer
                compact: dialog.compact
                onCloseRequested: dialog.close()
            }
        }
    }
}
