// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Tour
import Tasklora.Core

// The bell with its unread dot. The desktop and tablet bars show the bell picture in a
// round touch area; the mobile header a light grey circle with the outline icon.
Item {
    id: bell

    property bool showDot: false
    property string tourKey: ""
    property bool compact: false
    signal tapped()

    implicitWidth: compact ? 36 : 40
    implicitHeight: implicitWidth
    TourTarget.key: tourKey

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: bell.compact ? (area.pressed ? Theme.pressedFill : Theme.softButton)
                            : (area.pressed ? Theme.withAlpha(Theme.primary, 0.16)
                                            : area.containsMouse ? Theme.withAlpha(Theme.primary, 0.08) : "transparent")
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Image {
        visible: !bell.compact
        anchors.centerIn: parent
        width: 30
        height: 30
        source: "qrc:/content/images/notification-bell.png"
        sourceSize.width: 64
        smooth: true
        mipmap: true
    }
    NavIcon {
        visible: bell.compact
        anchors.centerIn: parent
        name: "notifications"
        size: 20
        color: Theme.iconSupporting
    }
    Rectangle {
        visible: bell.showDot
        width: bell.compact ? 8 : 10
        height: width
        radius: width / 2
        color: Theme.danger
        border.color: "white"
        border.width: 1
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: bell.compact ? 7 : 6
        anchors.topMargin: bell.compact ? 7 : 6
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: bell.tapped()
    }
}
