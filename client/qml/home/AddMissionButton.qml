// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "HomeIcons.js" as HomeIcons

// The round add-mission button at the bottom right of the home map.
Item {
    id: root
    signal clicked()

    width: 56
    height: 56

    SoftShadow {
        anchors.fill: circle
        glowRadius: 6
        spread: 0.1
        cornerRadius: 28 + glowRadius
        color: Theme.shadow20
    }
    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        color: hover.hovered ? Qt.darker(Theme.primary, 1.08) : Theme.primary
        MapIcon {
            anchors.centerIn: parent
            size: 28
            color: "white"
            path: HomeIcons.path("add")
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.clicked() }
}
