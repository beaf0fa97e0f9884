// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Profile

// The help centre: a link to the support chat, opened in an external application.
Popup {
    id: dialog

    parent: T.Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: Math.min(420, (parent ? parent.width : 420) - 32)
    padding: 24
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
    background: Rectangle { radius: Theme.dialogRadius; color: "white" }

    contentItem: Column {
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 14
        Row {
            spacing: 10
            ProfileIcon { name: "help"; color: "#FFE67800"; size: 24 }
            Text {
                text: qsTrId("generic_help_center")
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: "#FF1A1A1A"
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("help_center_description")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: "#FF6B7280"
        }
        Rectangle {
            width: parent.width
            height: 52
            radius: 10
            color: "#FFE8F4FD"
            border.color: "#FFBBDEFB"
            ProfileIcon {
                id: sendIcon
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "send"
                color: "#FF1E88E5"
                size: 20
            }
            Text {
                anchors.left: sendIcon.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("tasklora_support")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: "#FF1E88E5"
            }
            ProfileIcon {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron"
                size: 14
                color: "#FF8A8F98"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Qt.openUrlExternally(ProfileViewRules.supportChatUrl)
            }
        }
        Button {
            anchors.right: parent.right
            flat: true
            text: qsTrId("Generic_Cancel")
            onClicked: dialog.close()
        }
    }
}
