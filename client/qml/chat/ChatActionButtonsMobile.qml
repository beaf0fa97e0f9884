// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Chat

// The phone card above a conversation: full-width buttons under a thin line.
Item {
    id: card

    readonly property ChatActionButtonsModel model: actions

    ChatActionButtonsModel { id: actions; phone: true }

    visible: actions.hasCard
    implicitHeight: visible ? content.implicitHeight + 28 : 0

    Rectangle { anchors.fill: parent; color: "white" }
    Rectangle { anchors.top: parent.top; width: parent.width; height: 0.5; color: Theme.actionBarLine }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Text {
            width: parent.width
            visible: actions.showTitle
            text: qsTrId("accept_tasklorist")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
        }
        Rectangle {
            id: button
            objectName: "chatActionButtonMobile"
            readonly property bool accept: actions.card === ChatActionButtonsModel.Accept
            width: parent.width
            height: 46
            radius: 10
            color: accept ? Theme.accent : Theme.declineButton
            opacity: actions.buttonsEnabled ? 1 : 0.5
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: actions.buttonLabel
                color: button.accept ? "white" : Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: button.accept ? Font.DemiBold : Font.Medium
            }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                enabled: actions.buttonsEnabled
                onTapped: actions.act()
            }
        }
    }
}
