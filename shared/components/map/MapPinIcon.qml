// SPDX-License-Identifier: MIT
import QtQuick
import Qt5Compat.GraphicalEffects
import "MapIcons.js" as MapIcons

// A still pin: a white head with the icon, over a small white tail.
Column {
    id: root
    property color color: "red"
    property string icon: MapIcons.locationPin

    Item {
        width: head.width
        height: head.height
        RectangularGlow {
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            glowRadius: 5
            spread: 0.1
            cornerRadius: 12 + glowRadius
            color: "#33000000"
        }
        Rectangle {
            id: head
            width: 16 + 2 * 8
            height: 16 + 2 * 8
            radius: 12
            color: "white"
            MapIcon {
                anchors.centerIn: parent
                size: 16
                color: root.color
                path: root.icon
            }
        }
    }
    PinTailPainter {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 12
        height: 8
    }
}
