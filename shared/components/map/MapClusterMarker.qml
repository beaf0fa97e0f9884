// SPDX-License-Identifier: MIT
import QtQuick

// A cluster: three concentric circles in the accent colour with the number of its markers.
Item {
    id: root
    property int count: 0
    property real latitude: 0
    property real longitude: 0
    property color accent: "#FFE67800"
    signal tapped()

    width: 40
    height: 40

    Rectangle {
        anchors.centerIn: parent
        width: 45; height: 45; radius: 22.5
        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.15)
        border.width: 1
        border.color: root.accent
    }
    Rectangle {
        anchors.centerIn: parent
        width: 32; height: 32; radius: 16
        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.30)
    }
    Rectangle {
        anchors.centerIn: parent
        width: 22; height: 22; radius: 11
        color: root.accent
    }
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.count
        color: "white"
        font.pixelSize: 12
    }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.tapped() }
}
