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
    color: area.pressed ? "#FFFFE9D1" : "#FFFFF3E6"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        ProfileIcon { name: "pdf"; color: "#FFE67800"; size: 18; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("payments_history")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: "#FFE67800"
        }
        ProfileIcon { name: "chevron"; color: "#FFE67800"; size: 16; anchors.verticalCenter: parent.verticalCenter }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Router.goNamed(link.route)
    }
}
