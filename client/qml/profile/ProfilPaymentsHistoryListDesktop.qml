// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The purchases as a table, six a page, each with its receipt.
Item {
    id: page

    property RoutePage routePage: null
    readonly property int pageSize: 6

    ProfileWalletModel { id: walletModel }

    Component.onCompleted: Qt.callLater(walletModel.startGetPaymentHistoryUser, 0, page.pageSize)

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
        font.pixelSize: 15
        color: Theme.textSubtle
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: table.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: !walletModel.transactionListLoading && walletModel.transactions.count > 0
        ScrollBar.vertical: ScrollBar {}

    Column {
        id: table
        x: 32
        width: scroller.width - 64
        spacing: 10

        Row {
            width: parent.width
            Repeater {
                model: ["generic_offer", "generic_Amount", "generic_coins", "generic_Date", "generic_Receipt"]
                delegate: Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    required property int index
                    width: table.width / 5
                    horizontalAlignment: index === 4 ? Text.AlignHCenter : Text.AlignLeft
                    text: qsTrId(modelData)
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.secondary
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.hairline }
        Repeater {
            model: walletModel.transactions
            delegate: Rectangle {
                id: rowCard
                required property var model
                width: table.width
                height: 56
                radius: 10
                color: "white"
                border.color: Theme.dividerLight
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: [rowCard.model.offer, rowCard.model.amountText, rowCard.model.coinsText, rowCard.model.dateText]
                        delegate: Text {
                            textFormat: Text.PlainText
                            required property string modelData
                            width: table.width / 5
                            height: 56
                            leftPadding: 10
                            rightPadding: 6
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            // The date and time break onto two lines rather than being cut.
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: modelData
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.textBody
                        }
                    }
                    Item {
                        width: table.width / 5
                        height: 56
                        Rectangle {
                            objectName: "receiptButton"
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 8
                            color: Theme.accent
                            ProfileIcon { anchors.centerIn: parent; name: "download"; color: "white"; size: 20 }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: walletModel.startDownloadReceipt(rowCard.model.transactionId)
                            }
                        }
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: ProfileViewRules.pagerLabel(walletModel.transactionListIndex, walletModel.transactionListpageSize,
                                                  walletModel.transactionListTotalCount, walletModel.transactions.count)
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.textSupporting
            }
            Button {
                flat: true
                enabled: ProfileViewRules.pagerCanGoBack(walletModel.transactionListIndex)
                onClicked: walletModel.startGetPaymentHistoryUser(walletModel.transactionListIndex - 1, page.pageSize)
                contentItem: ProfileIcon { name: "prev"; size: 18; opacity: parent.enabled ? 1 : 0.3 }
            }
            Button {
                flat: true
                enabled: ProfileViewRules.pagerCanGoForward(walletModel.transactionListIndex, walletModel.transactionListpageSize,
                                                            walletModel.transactionListTotalCount, walletModel.transactions.count)
                onClicked: walletModel.startGetPaymentHistoryUser(walletModel.transactionListIndex + 1, page.pageSize)
                contentItem: ProfileIcon { name: "chevron"; size: 18; opacity: parent.enabled ? 1 : 0.3 }
            }
        }
    }

    }

    ReceiptToast { wallet: walletModel }
}
