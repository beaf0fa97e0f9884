// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// Back to where the page was opened from, and a title.
Item {
    id: header

    property string title: ""
    // The page's route name, which decides where back leads.
    property string routeName: ""

    implicitHeight: 56

    Rectangle {
        id: back
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 12
        color: area.pressed ? Theme.iconButtonPressed : Theme.pageBackground
        ProfileIcon { anchors.centerIn: parent; name: "back"; size: 20 }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: Router.goNamed(ProfileViewRules.mobileBackRoute(header.routeName))
        }
    }
    Text {
        textFormat: Text.PlainText
        anchors.left: back.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.bold: true
        color: Theme.secondary
    }
}
