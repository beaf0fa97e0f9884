// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The coin balance: picture, total and the free/paid split, from the profile state.
Rectangle {
    id: card

    implicitHeight: column.height + 48
    radius: 12
    color: Theme.primaryWash
    border.color: Theme.walletBorder

    ProfileWalletModel { id: walletModel }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 10

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            Image {
                id: coin
                anchors.fill: parent
                source: "qrc:/content/images/coin.png"
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 160
            }
            ProfileIcon {
                anchors.centerIn: parent
                visible: coin.status === Image.Error
                name: "money"
                size: 80
                color: Theme.primary
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("your_balance")
            font.family: Theme.fontFamily
            font.pixelSize: 15
            color: Theme.textSupporting
        }
        Text {
            textFormat: Text.PlainText
            objectName: "walletBalance"
            anchors.horizontalCenter: parent.horizontalCenter
            text: ProfileViewRules.balanceText(walletModel.freeCoins, walletModel.paidCoins)
            font.family: Theme.fontFamily
            font.pixelSize: 30
            font.bold: true
            color: Theme.primary
        }
        Text {
            textFormat: Text.PlainText
            objectName: "walletSplit"
            anchors.horizontalCenter: parent.horizontalCenter
            text: ProfileViewRules.splitText(walletModel.freeCoins, walletModel.paidCoins)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textSupporting
        }
        Item { width: 1; height: 4 }
        // The way to the coin purchase page.
        Rectangle {
            objectName: "walletBuyCoins"
            anchors.horizontalCenter: parent.horizontalCenter
            width: buyLabel.implicitWidth + 40
            height: 40
            radius: 20
            color: buyMouse.pressed ? Qt.darker(Theme.primary, 1.1) : Theme.primary
            Text {
                id: buyLabel
                anchors.centerIn: parent
                text: qsTrId("buy_more_coins")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: "white"
            }
            MouseArea {
                id: buyMouse
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Router.pushNamed(ProfileViewRules.coinPurchaseRoute())
            }
        }
    }
}
