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
            ProfileIcon { name: "help"; color: Theme.accent; size: 24 }
            Text {
                text: qsTrId("generic_help_center")
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: Theme.secondary
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("help_center_description")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textSubtle
        }
        Rectangle {
            width: parent.width
            height: 52
            radius: 10
            color: Theme.infoPale
            border.color: Theme.infoBorder
            ProfileIcon {
                id: sendIcon
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "send"
                color: Theme.link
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
                color: Theme.link
            }
            ProfileIcon {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron"
                size: 14
                color: Theme.textHint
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
