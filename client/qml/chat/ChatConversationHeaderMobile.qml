// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Chat

// The phone conversation's header: back to the list, who it is with and for which mission.
Item {
    id: header

    signal back()

    implicitHeight: 60

    ChatConversationHeaderModel { id: model; phone: true }

    Item {
        anchors.fill: parent
        visible: model.hasChat

        Item {
            id: backButton
            objectName: "chatBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            Icon { anchors.centerIn: parent; name: "arrow_back"; color: Theme.secondary; size: 24 }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: header.back() }
        }
        Column {
            anchors.left: backButton.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: model.name
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: model.missionLine
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                color: Theme.chatTextMuted
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }
}
