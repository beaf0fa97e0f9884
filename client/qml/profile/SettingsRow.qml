// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// One row of the mobile settings list: icon in a light orange circle, title, optional
// subtitle and a chevron (or a switch).
Rectangle {
    id: row

    property string icon: "person"
    property string title: ""
    property string subtitle: ""
    property bool withSwitch: false
    signal tapped()

    implicitHeight: Math.max(64, texts.implicitHeight + 24)
    color: area.pressed ? Theme.rowPressed : "white"

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: Theme.accentIconBackground
        ProfileIcon { anchors.centerIn: parent; name: row.icon; color: Theme.accent; size: 20 }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 14
        anchors.right: trailing.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.secondary
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: row.subtitle.length > 0
            text: row.subtitle
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.textHint
        }
    }
    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: row.withSwitch ? themeSwitch.width : 20
        height: 24
        ProfileIcon {
            anchors.centerIn: parent
            visible: !row.withSwitch
            name: "chevron"
            size: 18
            color: Theme.textHint
        }
        // Shown off; the page keeps no theme setting, so tapping it changes nothing.
        Switch {
            id: themeSwitch
            anchors.centerIn: parent
            visible: row.withSwitch
            checked: false
            checkable: false
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !row.withSwitch
        onClicked: row.tapped()
    }
}
