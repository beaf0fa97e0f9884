// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Chat

// Who reacted to a message and with what, in a white sheet at the bottom of the conversation.
Popup {
    id: sheet

    property ConversationMessageModel model: null
    property var details: []
    property string emojiFamily: ""

    function openFor(index) {
        sheet.details = sheet.model ? sheet.model.reactionDetails(index) : []
        sheet.open()
    }

    parent: T.Overlay.overlay
    width: parent ? Math.min(parent.width, 480) : 320
    height: Math.min(list.contentHeight + 40, parent ? parent.height * 0.6 : 320)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 0
    modal: true
    dim: true
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: "white"
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: "white" }
    }

    contentItem: Item {
        Rectangle {
            width: 40
            height: 4
            radius: 2
            y: 10
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.chatSheetHandle
        }
        ListView {
            id: list
            objectName: "reactionDetails"
            anchors.fill: parent
            anchors.topMargin: 24
            clip: true
            model: sheet.details
            delegate: Item {
                required property var modelData
                width: ListView.view.width
                height: 52
                UserAvatar {
                    id: face
                    x: 16
                    width: 36
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                    photoPath: parent.modelData.photo
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.left: face.right
                    anchors.leftMargin: 12
                    anchors.right: emoji.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.name
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    color: Theme.secondary
                }
                Text {
                    id: emoji
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.emoji
                    font.pixelSize: 22
                    font.family: sheet.emojiFamily
                    renderType: Text.NativeRendering
                }
            }
        }
    }
}
