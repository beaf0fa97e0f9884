// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The red rounded count badge of the chips, the coin counter and the bottom bar; hidden
// while its text is empty.
Rectangle {
    id: badge

    property string text: ""
    property int pixelSize: 10
    property bool outlined: false

    visible: text.length > 0
    implicitHeight: pixelSize + 8
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 10)
    radius: 10
    color: Theme.danger
    border.color: "white"
    border.width: outlined ? 1 : 0

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: badge.text
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: badge.pixelSize
        font.weight: Font.Bold
    }
}
