// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Tour
import Tasklora.Chat

// The desktop card above a conversation: accept this chat's worker, drop the accepted worker,
// or give the mission up. Hidden when the chat offers none.
Item {
    id: card

    readonly property ChatActionButtonsModel model: actions

    ChatActionButtonsModel { id: actions }

    visible: actions.hasCard
    implicitHeight: visible ? 116 : 0

    SoftShadow {
        anchors.fill: box
        glowRadius: 6
        spread: 0.1
        cornerRadius: box.radius + glowRadius
        color: Theme.shadow8
    }
    Rectangle {
        id: box
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        radius: 12
        color: "white"

        Column {
            anchors.centerIn: parent
            spacing: 8
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: actions.showTitle
                text: qsTrId("accept_tasklorist")
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Medium
            }
            Rectangle {
                id: button
                objectName: "chatActionButton"
                readonly property bool accept: actions.card === ChatActionButtonsModel.Accept
                anchors.horizontalCenter: parent.horizontalCenter
                TourTarget.key: card.visible ? actions.tourKey : ""
                width: Math.max(180, label.implicitWidth + 40)
                height: 40
                radius: 8
                color: accept ? Theme.accent : Theme.declineButton
                opacity: actions.buttonsEnabled ? 1 : 0.5
                Text {
                    id: label
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: actions.buttonLabel
                    color: button.accept ? "white" : Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                HoverHandler { cursorShape: actions.buttonsEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    enabled: actions.buttonsEnabled
                    onTapped: actions.act()
                }
            }
        }
    }
}
