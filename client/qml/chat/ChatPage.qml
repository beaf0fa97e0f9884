// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The "/chat" and "/chatView" pages: the chat lists with their unread badges, the archive
// below them, and the selected conversation's place beside them.
Rectangle {
    id: root

    property RoutePage routePage: null
    readonly property string chatId: routePage && routePage.arguments.chatId ? routePage.arguments.chatId : ""

    color: "white"
    implicitWidth: 800
    implicitHeight: 600

    ChatListModel { id: activeChats }
    ChatListModel { id: archivedChats; archived: true }

    Component.onCompleted: activeChats.initialize(chatId)

    component ChatRow: Rectangle {
        id: row
        required property int index
        required property string title
        required property string subtitle
        required property string badgeText
        required property bool current
        property ChatListModel list: null

        width: ListView.view ? ListView.view.width : 0
        height: 64
        color: current ? "#eef2ff" : (area.containsMouse ? "#f6f7f9" : "white")

        Column {
            anchors.left: parent.left
            anchors.right: badge.left
            anchors.margins: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: row.title
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
                color: "#1d2b4f"
            }
            Text {
                width: parent.width
                text: row.subtitle
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: "#6b7280"
            }
        }
        Rectangle {
            id: badge
            visible: row.badgeText !== ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(22, badgeLabel.implicitWidth + 10)
            height: 22
            radius: 11
            color: "#e11d48"
            Text {
                id: badgeLabel
                anchors.centerIn: parent
                text: row.badgeText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.bold: true
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (row.list) row.list.select(row.index)
        }
    }

    Rectangle {
        id: sidebar
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.width <= 480 ? root.width : Math.min(360, root.width * 0.4)
        color: "white"
        border.color: "#e5e7eb"

        Column {
            anchors.fill: parent
            Text {
                width: parent.width
                height: 48
                leftPadding: 12
                rightPadding: 12
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("conversations")
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: "#1d2b4f"
            }
            ListView {
                objectName: "activeChats"
                width: parent.width
                height: Math.min(contentHeight, parent.height - 96)
                clip: true
                model: activeChats
                reuseItems: true
                delegate: ChatRow { list: activeChats }
            }
            Text {
                width: parent.width
                height: 48
                leftPadding: 12
                rightPadding: 12
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("archived") + " (" + archivedList.count + ")"
                font.family: Theme.fontFamily
                font.pixelSize: 15
                color: "#6b7280"
                MouseArea {
                    anchors.fill: parent
                    onClicked: archivedList.visible = !archivedList.visible
                }
            }
            ListView {
                id: archivedList
                objectName: "archivedChats"
                visible: false
                width: parent.width
                height: visible ? Math.min(contentHeight, 320) : 0
                clip: true
                model: archivedChats
                reuseItems: true
                delegate: ChatRow { list: archivedChats }
            }
        }
    }

    Text {
        visible: root.width > 480
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("select_a_conversation_to_start_chatting")
        font.family: Theme.fontFamily
        font.pixelSize: 16
        color: "#6b7280"
    }
}
