// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A rounded button of the requests' dialogs.
Rectangle {
    id: button

    property string text: ""
    property color fill: Theme.neutralButton
    property color textColor: "black"
    signal clicked()

    implicitWidth: Math.max(110, label.implicitWidth + 32)
    implicitHeight: 40
    radius: 20
    color: area.pressed ? Qt.darker(fill, 1.1) : fill

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: button.text
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: button.textColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
