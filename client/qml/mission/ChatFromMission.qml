// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The chat of one request beside its mission: a header naming the mission and the requester,
// a close button back to the page without the chat, and the conversation itself.
KeyboardScope {
    id: root

    property string chatId: ""
    // "viewMission", "missionLinks" or "viewMissionFromRequest".
    property string backRoute: ""
    readonly property alias model: chatModel

    ChatFromMissionModel {
        id: chatModel
        chatId: root.chatId
        backRoute: root.backRoute
    }

    function close() {
        const route = chatModel.closeRoute()
        Router.goNamed(route.name, route.parameters)
    }

    // Escape closes the chat as its close button does: the column takes the keyboard once it is
    // made, after the panel beside it (made with it) has taken it, and keys that the
    // conversation's fields leave come up to it.
    deferred: true
    Keys.onEscapePressed: root.close()

    // The card's soft shadow.
    Rectangle {
        anchors.fill: card
        anchors.topMargin: 3
        anchors.leftMargin: -1
        anchors.rightMargin: -1
        anchors.bottomMargin: -4
        radius: 18
        color: Theme.shadow8
    }

    Rectangle {
        id: card
        objectName: "chatFromMissionCard"
        anchors.fill: parent
        anchors.topMargin: 70
        anchors.rightMargin: 12
        anchors.bottomMargin: 24
        radius: 16
        color: "white"
        border.color: Theme.shadow6

        // Taps on the card stay on it.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        Item {
            id: header
            objectName: "chatFromMissionHeader"
            visible: chatModel.hasMission
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 15
            height: 50

            UserAvatar {
                id: requesterPicture
                objectName: "chatFromMissionRequester"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 50
                height: 50
                photoPath: chatModel.requesterPhotoPath
            }
            Column {
                anchors.left: requesterPicture.right
                anchors.leftMargin: 12
                anchors.right: closeButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: chatModel.missionTitle
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                    color: Theme.panelTitle
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: chatModel.requesterLogin
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.panelTextMuted
                }
            }
            PanelIconButton {
                id: closeButton
                objectName: "chatFromMissionClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconPath: MissionIcons.path("close")
                onClicked: root.close()
            }
        }

        Rectangle {
            visible: header.visible
            anchors.left: parent.left
            anchors.right: parent.right
            y: 79
            height: 1
            color: Theme.panelDivider
        }

        // A new conversation for every chat id: the old one is never reused for another chat.
        Repeater {
            model: [root.chatId]
            delegate: FeatureView {
                id: conversation
                required property string modelData
                viewUrl: FeatureViews.chatConversation
                properties: ({ objectName: "chatFromMissionConversation", chatId: conversation.modelData })
                x: 20
                y: 80
                width: card.width - 40
                height: card.height - 80
            }
        }
    }
}
