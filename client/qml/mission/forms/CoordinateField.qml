// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tasklora.Shared

// A labelled numeric field of the map search dialog: an optional minus, digits, one point.
TextField {
    property string label: ""

    Layout.fillWidth: true
    font.family: Theme.fontFamily
    font.pixelSize: 14
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    validator: RegularExpressionValidator { regularExpression: /^-?\d*(\.\d*)?$/ }
    // Numbers read left to right in every language.
    horizontalAlignment: Text.AlignLeft
    LayoutMirroring.enabled: false
    leftPadding: 10
    topPadding: 18
    background: Rectangle {
        radius: 10
        border.color: parent.activeFocus ? Theme.primary : Theme.borderLight
        Text {
            textFormat: Text.PlainText
            x: 10
            y: 3
            text: parent.parent.label
            font.family: Theme.fontFamily
            font.pixelSize: 10
            color: Theme.textCaption
        }
    }
}
