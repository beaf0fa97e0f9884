// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Chat

// The phone's chat screen: the "My_missions" and "requests" tabs with their badges, the
// selected tab's groups and that tab's archive. Taps are reported to the page.
Item {
    id: list

    signal selectChat(string chatId, int origin)
    signal toggleArchived()

    readonly property ChatListMobileModel model: rows
    // Keeps the tab and the open groups while the route stays.
    property RoutePage routePage: null
    // The frame's header and bottom bar lie over the page.
    property real topInset: 0
    property real bottomInset: 0

    ChatListMobileModel { id: rows; routePage: list.routePage }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.surface }
            GradientStop { position: 1.0; color: Theme.chatListShade }
        }
    }

    Row {
        id: tabs
        anchors.top: parent.top
        anchors.topMargin: list.topInset + 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 44

        Repeater {
            model: [
                { tab: 1, label: qsTrId("My_missions"), badge: rows.missionsBadge },
                { tab: 0, label: qsTrId("requests"), badge: rows.requestsBadge }
            ]
            delegate: Rectangle {
                id: tab
                required property var modelData
                readonly property bool selected: rows.selectedTab === modelData.tab
                objectName: "chatTab" + modelData.tab
                width: tabs.width / 2
                height: tabs.height
                radius: 22
                color: selected ? Theme.accentBright : "transparent"
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.modelData.label
                        color: tab.selected ? "white" : Theme.textSubtle
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    ChatListBadge {
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.modelData.badge
                    }
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: rows.selectedTab = tab.modelData.tab }
            }
        }
    }

    Spinner {
        objectName: "chatListSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: tabs.bottom
        anchors.topMargin: 40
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
        anchors.top: tabs.bottom
        anchors.topMargin: 40
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        visible: listWatch.showMessage
        message: listWatch.message
        onRetry: listWatch.retry()
    }

    ListView {
        objectName: "chatListMobile"
        // The chats it holds stay, below the failure of a reload.
        anchors.top: listError.visible ? listError.bottom : tabs.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !rows.loading && (rows.loadError === "" || rows.holdsChats)
        clip: true
        model: rows
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: list.bottomInset

        delegate: Item {
            id: row
            required property int kind
            required property string rowKey
            required property string title
            required property string chatId
            required property int origin
            required property int unreadCount
            required property string badgeText
            required property bool expanded
            required property bool current
            required property string avatarPath
            required property bool spacedBelow
            // A row the list keeps for reuse stays in the tree where it was: until it is used
            // again it names nothing.
            property bool parked: false
            ListView.onPooled: parked = true
            ListView.onReused: parked = false

            width: ListView.view.width
            height: kind === ChatListRowsModel.Tile ? 70 + (spacedBelow ? 14 : 0)
                  : kind === ChatListRowsModel.EmptyText ? 44 : 48

            // Group header, and the archive's header with its badge.
            Item {
                objectName: visible && !row.parked ? "chatRow_" + row.rowKey : ""
                anchors.fill: parent
                visible: row.kind === ChatListRowsModel.GroupHeader || row.kind === ChatListRowsModel.SectionHeader
                Icon {
                    id: expandIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.expanded ? "expand_less" : "expand_more"
                    color: Theme.iconSupporting
                    size: 20
                }
                Text {
                    id: headerText
                    textFormat: Text.PlainText
                    anchors.left: expandIcon.right
                    anchors.leftMargin: 8
                    anchors.right: headerBadge.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.title
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                ChatListBadge {
                    id: headerBadge
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.kind === ChatListRowsModel.SectionHeader ? row.badgeText : ""
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: row.kind === ChatListRowsModel.SectionHeader ? list.toggleArchived()
                                                                           : rows.toggleGroup(row.rowKey)
                }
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
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 70
                visible: row.kind === ChatListRowsModel.Tile
                color: row.current ? Qt.rgba(0xE2 / 255, 0xE6 / 255, 0xEE / 255, 0.6) : "transparent"
                ChatListAvatar {
                    id: tileAvatar
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 54
                    height: 54
                    round: false
                    placeholderColor: Theme.chatDivider
                    personColor: Theme.chatTextMuted
                    path: row.avatarPath
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.left: tileAvatar.right
                    anchors.leftMargin: 12
                    anchors.right: dot.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                }
                Rectangle {
                    id: dot
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.unreadCount > 0 ? 12 : 0
                    height: 12
                    radius: 6
                    color: Theme.accentBright
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: list.selectChat(row.chatId, row.origin) }
            }
        }
    }
}
