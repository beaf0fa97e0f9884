// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The primary button of the forms: its label, or a small white spinner while `loading`.
Button {
    id: control

    property bool loading: false
    property real radius: 10

    font.family: Theme.fontFamily
    font.pixelSize: 16
    font.weight: Font.DemiBold
    hoverEnabled: true
    // Enter activates a focused button as Space does.
    Keys.onReturnPressed: if (control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.enabled) control.clicked()
    padding: 0

    contentItem: Item {
        implicitWidth: label.implicitWidth + 32
        implicitHeight: 40
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: !control.loading
            text: control.text
            font: control.font
            color: "white"
            elide: Text.ElideRight
            width: Math.min(implicitWidth, parent.width - 16)
            horizontalAlignment: Text.AlignHCenter
        }
        Spinner {
            anchors.centerIn: parent
            visible: control.loading
            size: 22
            color: "white"
        }
    }

    background: Rectangle {
        radius: control.radius
        color: !control.enabled && !control.loading ? Theme.withAlpha(Theme.primary, 0.35)
             : control.down ? Qt.darker(Theme.primary, 1.12)
             : control.hovered ? Qt.lighter(Theme.primary, 1.06) : Theme.primary
        Behavior on color { ColorAnimation { duration: 120 } }
        FocusRing { control: control }
    }
}
