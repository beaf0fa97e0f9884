// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// One action of the receipt: an icon beside its label on the primary colour.
Button {
    id: control

    property string iconName: ""

    hoverEnabled: true
    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Font.Medium

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            PaymentIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: control.iconName
                size: 18
                color: "white"
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                font: control.font
                color: "white"
            }
        }
    }

    background: Rectangle {
        implicitHeight: 42
        radius: 8
        color: control.down ? Qt.darker(Theme.primary, 1.12) : control.hovered ? Qt.lighter(Theme.primary, 1.08) : Theme.primary
        Behavior on color { ColorAnimation { duration: 120 } }
    }
}
