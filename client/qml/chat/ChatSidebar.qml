// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Tour
import Tasklora.Core
import Tasklora.Chat

// The chat column of the desktop and tablet page: requests, the user's missions grouped by
// mission, and the archive. Taps are reported to the page.
Rectangle {
    id: sidebar

    signal selectChat(string chatId, int origin)
    signal toggleSection(int origin)
    signal toggleArchived()

    readonly property ChatSidebarModel model: rows
    // Keeps the open groups while the route stays.
    property RoutePage routePage: null

    implicitWidth: 320
    color: "white"

    ChatSidebarModel { id: rows; routePage: sidebar.routePage }

    Column {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        Text {
            width: parent.width
            height: 56
            leftPadding: 16
            rightPadding: 16
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("conversations")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        Rectangle { width: parent.width; height: 1; color: Theme.chatDivider }
    }

    Spinner {
        objectName: "chatListSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: 32
        visible: rows.loading && !listWatch.stalled
    }
    LoadWatch {
        id: listWatch
        loading: rows.loading
        error: rows.loadError
        awaitsServer: rows.loadAwaitsServer
        onRetryRequested: rows.retry()
    }

    ChatLoadError {
        id: listError
        objectName: "chatListLoadError"
        anchors.top: header.bottom
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: listWatch.showMessage
        message: listWatch.message
        onRetry: listWatch.retry()
    }

    ListView {
        id: list
        objectName: "chatSidebarList"
        // The chats it holds stay, below the failure of a reload.
        anchors.top: listError.visible ? listError.bottom : header.bottom
        anchors.topMargin: listError.visible ? 12 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !rows.loading && (rows.loadError === "" || rows.holdsChats)
        clip: true
        model: rows
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: Item {
            id: row
            required property int kind
            required property string rowKey
            required property string title
            required property string subtitle
            required property string chatId
            required property int origin
            required property int unreadCount
            required property string badgeText
            required property bool expanded
            required property bool current
            required property string avatarPath
            required property string tourKey
            required property int depth

            // A row the list keeps for reuse stays in the tree where it was: until it is used again it
            // names nothing and is no tour target.
            property bool parked: false
            ListView.onPooled: parked = true
            ListView.onReused: parked = false

            width: ListView.view.width
            height: kind === ChatListRowsModel.Tile ? 64
                  : kind === ChatListRowsModel.EmptyText ? 40
                  : kind === ChatListRowsModel.GroupHeader ? 40 : 48

            // Section header: expand icon, title, badge.
            Item {
                anchors.fill: parent
                visible: row.kind === ChatListRowsModel.SectionHeader
                TourTarget.key: visible && !row.parked ? row.tourKey : ""
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.expanded ? "expand_less" : "expand_more"
                        color: Theme.iconSupporting
                        size: 20
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.title
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                    }
                    ChatListBadge {
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.badgeText
                    }
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: row.rowKey === "section:archive" ? sidebar.toggleArchived()
                                                               : sidebar.toggleSection(row.origin)
                }
            }

            // Mission group header.
            Item {
                objectName: visible && !row.parked ? "chatRow_" + row.rowKey : ""
                anchors.fill: parent
                visible: row.kind === ChatListRowsModel.GroupHeader
                Icon {
                    id: groupIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.expanded ? "expand_less" : "expand_more"
                    color: Theme.iconSubtle
                    size: 18
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.left: groupIcon.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.title
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textSectionTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: rows.toggleGroup(row.title) }
            }

            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                visible: row.kind === ChatListRowsModel.EmptyText
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                text: row.title
                color: Theme.chatTextMuted
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }

            // Chat tile.
            Rectangle {
                objectName: visible && !row.parked ? "chatTile_" + row.chatId : ""
                anchors.fill: parent
                visible: row.kind === ChatListRowsModel.Tile
                color: row.current ? Theme.chatDivider : (hover.hovered ? Theme.surfaceHover : "transparent")
                HoverHandler { id: hover }
                ChatListAvatar {
                    id: tileAvatar
                    anchors.left: parent.left
                    anchors.leftMargin: 12 + row.depth * 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    path: row.avatarPath
                }
                Column {
                    anchors.left: tileAvatar.right
                    anchors.leftMargin: 12
                    anchors.right: dot.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: row.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: row.unreadCount > 0 ? Font.Bold : Font.Medium
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "chatTileSubtitle"
                        width: parent.width
                        text: row.subtitle
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.chatTextMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }
                Rectangle {
                    id: dot
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.unreadCount > 0 ? 8 : 0
                    height: 8
                    radius: 4
                    color: Theme.error
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: sidebar.selectChat(row.chatId, row.origin) }
            }
        }
    }
}
