// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A round coloured button with a white icon and a caption below it.
Column {
    id: root

    property string iconName: "check"
    property string caption: ""
    property color color: Theme.primary
    signal clicked()

    spacing: 4

    Rectangle {
        width: 40
        height: 40
        radius: 20
        anchors.horizontalCenter: parent.horizontalCenter
        color: area.pressed ? Qt.darker(root.color, 1.15) : area.containsMouse ? Qt.lighter(root.color, 1.08) : root.color
        Icon {
            anchors.centerIn: parent
            name: root.iconName
            size: 18
            color: "white"
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.clicked()
        }
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.caption
        font.family: Theme.fontFamily
        font.pixelSize: 11
        color: Theme.textMidGrey
    }
}
