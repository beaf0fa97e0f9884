// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// One notification row: a bell (active and in the primary colour while unread), the title
// (bold while unread), up to two lines of message, and a dot while unread.
Rectangle {
    id: item

    property string title: ""
    property string message: ""
    property bool isRead: true

    signal tapped()

    implicitHeight: Math.max(60, texts.implicitHeight + 22)
    color: tap.containsMouse ? Theme.listHover : (isRead ? "white" : Theme.withAlpha(Theme.primary, 0.06))

    Item {
        id: bell
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: item.isRead ? Theme.softButton : Theme.withAlpha(Theme.primary, 0.14)
        }
        NavIcon {
            anchors.centerIn: parent
            name: "notifications"
            size: 18
            color: item.isRead ? Theme.textMidGrey : Theme.primary
        }
    }
    Column {
        id: texts
        anchors.left: bell.right
        anchors.leftMargin: 12
        anchors.right: dot.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: item.title
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: item.isRead ? Font.Normal : Font.DemiBold
            color: Theme.secondary
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: item.message
            visible: text.length > 0
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.textMuted
        }
    }
    Rectangle {
        id: dot
        objectName: "unreadDot"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        color: Theme.primary
        visible: !item.isRead
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    MouseArea {
        id: tap
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.tapped()
    }
}
