// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Chat

// Who the selected conversation is with and for which mission; empty until the chat's record
// is there.
Item {
    id: header

    implicitHeight: 68

    ChatConversationHeaderModel { id: model }

    Column {
        visible: model.hasChat
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            textFormat: Text.PlainText
            objectName: "chatHeaderName"
            width: parent.width
            text: model.name
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        Text {
            textFormat: Text.PlainText
            objectName: "chatHeaderMission"
            width: parent.width
            text: model.missionLine
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.chatTextMuted
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    Rectangle {
        visible: model.hasChat
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.chatDivider
    }
}
