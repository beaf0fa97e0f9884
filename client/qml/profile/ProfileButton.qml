// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The form's filled buttons.
Button {
    id: button

    property color fill: Theme.accent

    // At least 180; wider where the label needs it ("Enregistrer les modifications").
    implicitWidth: Math.max(180, label.implicitWidth + 32)
    implicitHeight: 42
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Font.DemiBold
    contentItem: Text {
        id: label
        textFormat: Text.PlainText
        text: button.text
        font: button.font
        color: "white"
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 10
        color: button.down ? Qt.darker(button.fill, 1.12) : button.fill
    }
}
