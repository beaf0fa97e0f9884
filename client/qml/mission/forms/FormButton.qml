// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// A filled button of the mission forms: cyan to publish and save, red to delete, light grey
// for the quiet choice.
Button {
    id: control

    property color fill: Theme.primary
    property color textColor: "white"

    // A label too long for a narrow button takes a second line.
    implicitHeight: Math.max(42, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 18
    rightPadding: 18
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Font.DemiBold
    hoverEnabled: true
    // Enter activates a focused button as Space does.
    Keys.onReturnPressed: if (control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.enabled) control.clicked()

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.enabled ? control.textColor : Theme.textMidGrey
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 10
        color: !control.enabled ? Theme.buttonDisabled
             : control.down ? Qt.darker(control.fill, 1.12)
             : control.hovered ? Qt.lighter(control.fill, 1.06) : control.fill
        FocusRing { control: control }
    }
}
