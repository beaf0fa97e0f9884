// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The shared filled button of the community screens: rounded, a label or a small spinner.
Button {
    id: button

    property color fill: Theme.primary
    property color textColor: "white"
    property bool busy: false
    property real radius: 8
    property real paddingH: 18

    enabled: !busy
    implicitHeight: 40
    leftPadding: paddingH
    rightPadding: paddingH
    hoverEnabled: true

    contentItem: Item {
        implicitWidth: Math.max(label.implicitWidth, 20)
        implicitHeight: label.implicitHeight
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: !button.busy
            text: button.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: button.textColor
            elide: Text.ElideRight
        }
        Spinner {
            anchors.centerIn: parent
            visible: button.busy
            size: 18
            color: button.textColor
        }
    }
    background: Rectangle {
        radius: button.radius
        color: !button.enabled ? Qt.rgba(button.fill.r, button.fill.g, button.fill.b, 0.45)
             : button.down ? Qt.darker(button.fill, 1.12)
             : button.hovered ? Qt.lighter(button.fill, 1.06) : button.fill
        Behavior on color { ColorAnimation { duration: 120 } }
    }
}
