// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// Under the wallet: the way to the purchases and their receipts.
Rectangle {
    id: link

    property string route: "payments_history"

    objectName: "paymentsHistoryLink"
    implicitWidth: row.width + 28
    implicitHeight: 40
    radius: 10
    color: area.pressed ? Theme.accentPalePressed : Theme.accentPaleWarm

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        ProfileIcon { name: "pdf"; color: Theme.accent; size: 18; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("payments_history")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.accent
        }
        ProfileIcon { name: "chevron"; color: Theme.accent; size: 16; anchors.verticalCenter: parent.verticalCenter }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Router.goNamed(link.route)
    }
}
