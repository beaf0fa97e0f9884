// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Client

// The drop-down notification list of a bell, over a transparent barrier: a progress
// indicator while loading, else the header with "mark all as read" and the list.
Popup {
    id: panel

    property AppBarModel model: null
    property bool alignLeft: false
    property real topOffset: 88
    property real maxWidth: 360
    property real maxHeight: 420

    parent: T.Overlay.overlay
    modal: false
    dim: false
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    width: Math.min(maxWidth, (parent ? parent.width : maxWidth) - 24)
    height: Math.min(maxHeight, content.implicitHeight)
    x: alignLeft ? 12 : (parent ? parent.width - width - 12 : 0)
    y: topOffset + 4

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140 }
        NumberAnimation { property: "scale"; from: 0.97; to: 1; duration: 160; easing.type: Easing.OutCubic }
    }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    background: Rectangle {
        radius: 12
        color: "white"
        border.color: Theme.withAlpha(Theme.black, 0.06)
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.margins: -1
            anchors.topMargin: 2
            anchors.bottomMargin: -3
            radius: 13
            color: Qt.rgba(0, 0, 0, 0.06)
        }
    }

    contentItem: Item {
        id: content
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        clip: true
        implicitHeight: panel.model && panel.model.notificationsLoading ? 120 : body.implicitHeight

        Spinner {
            anchors.centerIn: parent
            visible: panel.model !== null && panel.model.notificationsLoading
            running: visible
        }

        Column {
            id: body
            width: parent.width
            visible: !(panel.model && panel.model.notificationsLoading)

            Item {
                width: parent.width
                height: 52
                Text {
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.model && !panel.model.translatedNotificationHeader ? "Notifications"
                                                                                   : qsTrId("generic_Notifications")
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.secondary
                }
                Text {
                    id: markAll
                    textFormat: Text.PlainText
                    visible: panel.model !== null && panel.model.showNotificationDot
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.model && !panel.model.translatedNotificationHeader ? "Mark all as read"
                                                                                   : qsTrId("mark_All_As_Read")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: Theme.primary
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.model.markAllAsRead()
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }

            Item {
                visible: list.count === 0
                width: parent.width
                height: 96
                Column {
                    anchors.centerIn: parent
                    spacing: 6
                    NavIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "notifications"
                        size: 28
                        color: Theme.textMidGrey
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("no_Notifications")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.textMuted
                    }
                }
            }

            ListView {
                id: list
                visible: count > 0
                width: parent.width
                height: Math.min(contentHeight, panel.maxHeight - 53)
                clip: true
                model: panel.model ? panel.model.notifications : null
                boundsBehavior: Flickable.StopAtBounds
                delegate: NotificationItem {
                    id: entry
                    required property var model
                    required property int index
                    readonly property var modelData: model
                    width: ListView.view.width
                    title: modelData.title
                    message: modelData.message
                    isRead: modelData.isRead
                    onTapped: {
                        const model = panel.model
                        panel.close()
                        model.tapNotification(entry.index)
                    }
                }
            }
        }
    }
}
