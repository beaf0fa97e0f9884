// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core

// The signed-in avatar's menu, made in the avatar button (its parent) and hanging from it: the
// profile and the logout, each reported as `chosen` with its value.
Menu {
    id: avatarMenu

    signal chosen(string value)

    // The menu lives in the overlay, outside the page's mirroring: it follows the
    // application's direction itself, hanging from the button towards the window's middle.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
    y: 50 - ((parent ? parent.height : 30) - 30) / 2
    x: rightToLeft ? 0 : (parent ? parent.width : 0) - width
    padding: 6
    width: 220
    // Modal without a shade: the bar under it is inert while it is open (a click beside it only
    // closes it), and it takes the keyboard, where Escape closes it.
    modal: true
    dim: false
    focus: true

    background: Rectangle {
        implicitWidth: 220
        radius: 8
        color: "white"
        border.color: Theme.borderLight
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.08)
        }
    }

    Repeater {
        model: [
            { value: "profile", icon: "person", key: "generic_View_Profile", color: Theme.textSubtle },
            { value: "logout", icon: "logout", key: "generic_Logout", color: Theme.danger }
        ]
        MenuItem {
            id: item
            required property var modelData
            objectName: "avatarMenu_" + modelData.value
            height: 48
            width: avatarMenu.availableWidth
            contentItem: Row {
                objectName: "avatarMenuRow"
                spacing: 12
                leftPadding: 8
                rightPadding: 8
                layoutDirection: avatarMenu.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
                NavIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: item.modelData.icon
                    size: 20
                    color: item.modelData.color
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(item.modelData.key)
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: item.modelData.color
                }
            }
            background: Rectangle {
                radius: 6
                color: item.highlighted ? Theme.hoverFill : "transparent"
            }
            onTriggered: avatarMenu.chosen(item.modelData.value)
        }
    }
}
