// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "HomeIcons.js" as HomeIcons

// The pin-type filter chip at the bottom left of the desktop and tablet maps ("Keys_").
Item {
    id: root
    // The filter narrows the map.
    property bool marked: false
    signal clicked()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 36

    SoftShadow {
        anchors.fill: chip
        glowRadius: 4
        spread: 0.1
        cornerRadius: 18 + glowRadius
        color: Theme.shadow13
    }
    Rectangle {
        id: chip
        anchors.fill: parent
        radius: height / 2
        color: "white"
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            MapIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: 16
                color: Theme.accent
                path: HomeIcons.path("filter_alt")
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Keys_")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.textTitle
            }
        }
    }
    FilterMark {
        objectName: "filterMark"
        visible: root.marked
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.clicked() }
}
