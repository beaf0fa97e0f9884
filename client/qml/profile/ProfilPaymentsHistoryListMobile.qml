// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The purchases as cards on narrow windows: the first page only.
Rectangle {
    id: page

    property RoutePage routePage: null

    ProfileWalletModel { id: walletModel }

    color: Theme.pageBackground
    implicitHeight: Window.window ? Window.window.height - 120 : 600
    Component.onCompleted: Qt.callLater(walletModel.startGetPaymentHistoryUser, 0, 10)

    MobileBackHeader {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        title: qsTrId("payments_history")
        routeName: "profile_paymentsHistory"
    }
    Item {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16

        WavingDots {
            anchors.centerIn: parent
            size: 35
            color: Theme.primary
            visible: walletModel.transactionListLoading
        }
        Text {
            anchors.centerIn: parent
            visible: !walletModel.transactionListLoading && walletModel.transactions.count === 0
            text: qsTrId("no_payments_yet")
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.textSubtle
        }
        ListView {
            anchors.fill: parent
            visible: !walletModel.transactionListLoading
            clip: true
            spacing: 12
            model: walletModel.transactions
            delegate: Rectangle {
                id: card
                required property var model
                width: ListView.view.width
                height: cardColumn.height + 28
                radius: 12
                color: "white"
                border.color: Theme.divider
                Column {
                    id: cardColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 10
                    Row {
                        width: parent.width
                        PaymentValue { width: parent.width / 2; label: qsTrId("generic_offer"); value: card.model.offer }
                        PaymentValue { width: parent.width / 2; label: qsTrId("generic_Amount"); value: card.model.amountText }
                    }
                    Row {
                        width: parent.width
                        PaymentValue { width: parent.width / 2; label: qsTrId("generic_coins"); value: card.model.coinsText }
                        PaymentValue { width: parent.width / 2; label: qsTrId("generic_Date"); value: card.model.dateText }
                    }
                    Button {
                        objectName: "receiptButton"
                        anchors.right: parent.right
                        onClicked: walletModel.startDownloadReceipt(card.model.transactionId)
                        contentItem: Row {
                            spacing: 6
                            ProfileIcon { name: "pdf"; color: "white"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                text: "Receipt"
                                color: "white"
                                font.family: Theme.fontFamily
                                font.weight: Font.DemiBold
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        background: Rectangle { radius: 8; color: Theme.primary; implicitHeight: 36 }
                    }
                }
            }
        }
    }

    ReceiptToast { wallet: walletModel }

    component PaymentValue: Column {
        property string label: ""
        property string value: ""
        spacing: 2
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: parent.label
            // Set, so that mirroring puts label and value on the same side of the cell.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.textHint
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width - 8
            text: parent.value
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.secondary
        }
    }
}
