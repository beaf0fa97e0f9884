// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The wallet as a page of its own on narrow windows.
Rectangle {
    id: page

    property RoutePage routePage: null

    color: "white"

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 32
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 16
            MobileBackHeader { width: parent.width }
            WalletCard { width: parent.width }
            HistoryLink { anchors.left: parent.left; route: "profile_paymentsHistory" }
        }
    }
}
