// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A centred semi-bold heading underlined by a rule as wide as its text.
Column {
    id: heading

    property string text: ""

    spacing: 4

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: heading.text
        font.family: Theme.fontFamily
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.textStrong
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: label.implicitWidth
        height: 2
        radius: 1
        color: Theme.primary
    }
}
