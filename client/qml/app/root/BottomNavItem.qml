// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// One item of the bottom bar: icon with badge over the label; the active item is raised by
// 6 and enlarged to 1.15 over 250 ms, and lowered again when it stops being active.
Item {
    id: item

    property string icon: "map"
    property string label: ""
    property bool active: false
    property string badgeText: ""
    signal tapped()

    // 0 at rest, 1 raised; driven like one animation controller.
    property real progress: 0
    readonly property color tint: active ? Theme.primary : Theme.textMeta

    implicitWidth: 64
    implicitHeight: 56

    NumberAnimation {
        id: raise
        target: item
        property: "progress"
        duration: 250
        easing.type: Easing.OutCubic
    }
    function animateTo(value) {
        raise.stop()
        raise.from = item.progress
        raise.to = value
        raise.duration = 250 * Math.abs(value - item.progress)
        raise.start()
    }
    onActiveChanged: animateTo(active ? 1 : 0)
    Component.onCompleted: if (active) animateTo(1)

    // Placed from the top: a label on two lines must not lift its icon above the others.
    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 5
        transformOrigin: Item.Center
        scale: 1 + 0.15 * item.progress
        transform: Translate { y: -6 * item.progress }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 18
            height: 18
            NavIcon {
                anchors.fill: parent
                name: item.icon
                size: 18
                strokeWidth: item.active ? 2 : 1.7
                color: item.tint
                Behavior on color { ColorAnimation { duration: 200 } }
            }
            CountBadge {
                text: item.badgeText
                pixelSize: 9
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: -6
                anchors.topMargin: -6
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: item.label
            // The raised item is drawn 1.15 times larger: its label fits that too. A long label
            // takes a second line.
            width: (item.width - 4) / 1.15
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.9
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: item.active ? Font.DemiBold : Font.Normal
            color: item.tint
            Behavior on color { ColorAnimation { duration: 200 } }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: item.tapped()
    }
}
