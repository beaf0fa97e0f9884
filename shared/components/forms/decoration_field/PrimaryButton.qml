// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The primary call to action: primary fill, white semi-bold label.
Button {
    id: control

    leftPadding: 35
    rightPadding: 35
    topPadding: 12
    bottomPadding: 12
    font.family: Theme.fontFamily
    font.pixelSize: 16
    font.weight: Font.DemiBold
    hoverEnabled: true
    // Enter activates a focused button as Space does.
    Keys.onReturnPressed: if (control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.enabled) control.clicked()

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: Theme.buttonMinWidth
        implicitHeight: Theme.buttonHeight
        radius: Theme.buttonRadius
        color: !control.enabled ? Theme.withAlpha(Theme.primary, 0.4)
             : control.down ? Qt.darker(Theme.primary, 1.12)
             : control.hovered ? Qt.lighter(Theme.primary, 1.08) : Theme.primary
        Behavior on color { ColorAnimation { duration: 120 } }
        FocusRing { control: control }
    }
}
