// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// External sign-in is not available on this platform: the control is shown inactive and
// starts nothing.
Button {
    id: control

    enabled: false
    height: 46
    text: qsTrId("connect_with_google")
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Font.Medium

    contentItem: Item {
        implicitHeight: 46
        Row {
            spacing: 10
            anchors.centerIn: parent
            AuthIcon {
                name: "google"
                size: 20
                strokeWidth: 2.2
                color: Theme.textMidGrey
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                text: control.text
                font: control.font
                color: Theme.textMidGrey
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: 10
        color: "white"
        border.width: 1
        border.color: Theme.borderLight
    }
}
