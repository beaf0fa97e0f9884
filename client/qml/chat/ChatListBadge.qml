// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The red unread pill; hidden without a text.
Rectangle {
    id: badge

    property string text: ""

    visible: text.length > 0
    implicitWidth: visible ? Math.max(20, label.implicitWidth + 12) : 0
    implicitHeight: 20
    radius: height / 2
    color: Theme.error

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: badge.text
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.bold: true
    }
}
