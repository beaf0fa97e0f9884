// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A round icon button of the panels' top rows.
Rectangle {
    id: button

    property string iconPath: ""
    signal clicked()

    width: 36
    height: 36
    radius: 18
    color: hover.hovered ? Theme.panelHover : "transparent"

    MapIcon {
        anchors.centerIn: parent
        size: 20
        color: Theme.panelIcon
        path: button.iconPath
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: button.clicked() }
}
