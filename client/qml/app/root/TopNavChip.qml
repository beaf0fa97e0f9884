// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Tour

// One navigation chip of the desktop and tablet bars: brand-filled while active, with the
// unread badge at its top end corner.
Item {
    id: chip

    property string label: ""
    property bool active: false
    property string badgeText: ""
    property string tourKey: ""
    signal tapped()

    implicitWidth: 140
    implicitHeight: 30
    TourTarget.key: tourKey

    Rectangle {
        anchors.fill: parent
        radius: 40
        color: chip.active ? Theme.primary : (area.containsMouse ? Theme.withAlpha(Theme.primary, 0.08) : "transparent")
        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.InOutQuad } }
    }

    Text {
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        text: chip.label
        // A narrow bar shrinks the label before it cuts it.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: chip.active ? Font.DemiBold : Font.Medium
        color: chip.active ? "white" : Theme.textBodyCool
    }

    CountBadge {
        text: chip.badgeText
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -4
        anchors.topMargin: -8
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.tapped()
    }
}
