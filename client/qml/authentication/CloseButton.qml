// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// A small round close button that turns light grey under the pointer.
AbstractButton {
    id: control

    property real iconSize: 20

    objectName: "closeButton"
    width: 34
    height: 34
    hoverEnabled: true
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        radius: width / 2
        color: control.hovered ? Qt.rgba(0.62, 0.62, 0.62, 0.2) : "transparent"
        border.width: 1
        border.color: Theme.borderLight
    }
    contentItem: AuthIcon {
        name: "close"
        size: control.iconSize
        color: Theme.textDarkGrey
    }
}
