// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The wallet inside the desktop profile frame.
Item {
    id: page

    property RoutePage routePage: null

    implicitHeight: column.height

    Column {
        id: column
        x: 32
        width: parent.width - 64
        spacing: 20
        Text {
            width: parent.width
            text: qsTrId("my_Wallet")
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.bold: true
            color: Theme.secondary
        }
        // Anchored to the reading start: a column's x is not mirrored.
        WalletCard { anchors.left: parent.left; width: Math.min(parent.width, 520) }
        HistoryLink { anchors.left: parent.left; route: "payments_history" }
    }
}
