// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Payment

// The purchase page: heading, packs, amount, challenge, terms and the Pay button. Every rule
// lives in PaymentPageModel; this file only lays it out.
Item {
    id: root

    property bool mobile: false
    property PaymentBrowser browser: null
    property PaymentPackSelection selection: null
    property bool shown: true
    readonly property PaymentPageModel model: pageModel
    // On mobile the frame's header and bottom bar lie over the page.
    readonly property real topInset: mobile ? 76 : 24
    readonly property real bottomInset: mobile ? 100 : 24

    implicitWidth: mobile ? 400 : 1280
    implicitHeight: 800

    PaymentPageModel {
        id: pageModel
        browser: root.browser
        selection: root.selection
        challenge: challengeLoader.item ? challengeLoader.item.controller : null
        onRegistrationFailed: failedDialog.open()
    }

    // After the first frame: the terms box starts unticked on every visit.
    Component.onCompleted: Qt.callLater(pageModel.opened)

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + root.topInset + root.bottomInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: content
            x: root.mobile ? 16 : Math.max(24, (flick.width - width) / 2)
            y: root.topInset
            width: root.mobile ? flick.width - 32 : Math.min(1100, flick.width - 48)
            spacing: root.mobile ? 16 : 24

            Text {
                width: parent.width
                text: qsTrId("choose_A_Plan")
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: Theme.textStrong
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            // Desktop: one row, an equal share each.
            Row {
                id: cardRow
                visible: !root.mobile
                width: parent.width
                spacing: 20
                Repeater {
                    model: root.mobile ? null : pageModel.packs
                    PackCardDesktop {
                        required property int index
                        required property string packId
                        required property string titleKey
                        required property int price
                        required property int coins
                        required property bool bestValue
                        required property bool selected
                        objectName: "pack_" + packId
                        width: (cardRow.width - cardRow.spacing * 2) / 3
                        packTitle: qsTrId(titleKey)
                        packPrice: price
                        packPriceText: pageModel.priceText(price)
                        packCoins: coins
                        best: bestValue
                        chosen: selected
                        onPicked: pageModel.select(index)
                    }
                }
            }

            // Mobile: one under the other.
            Column {
                visible: root.mobile
                width: parent.width
                spacing: 14
                Repeater {
                    model: root.mobile ? pageModel.packs : null
                    PackCardMobile {
                        required property int index
                        required property string packId
                        required property string titleKey
                        required property int price
                        required property int coins
                        required property bool selected
                        objectName: "pack_" + packId
                        width: parent.width
                        packTitle: qsTrId(titleKey)
                        packPrice: price
                        packPriceText: pageModel.priceText(price)
                        packCoins: coins
                        chosen: selected
                        onPicked: pageModel.select(index)
                    }
                }
            }

            // The line's room is kept while no pack is chosen: choosing one must not move the
            // challenge and the terms box under the pointer.
            Item {
                width: parent.width
                height: amountLine.implicitHeight
                Text {
                    id: amountLine
                    textFormat: Text.PlainText
                    objectName: "amountLine"
                    visible: pageModel.hasSelection
                    width: parent.width
                    text: pageModel.amountLine
                    font.family: Theme.fontFamily
                    font.pixelSize: root.mobile ? 14 : 20
                    font.bold: true
                    color: Theme.textStrong
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }

            BoundLoader {
                id: challengeLoader
                objectName: "paymentChallenge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 70
                active: root.shown
                sourceComponent: HumanCheck {
                    objectName: "humanCheck"
                    preset: root.mobile ? HumanCheckController.MobilePayment : HumanCheckController.DesktopPayment
                }
            }

            PaymentTermsLine {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, root.mobile ? parent.width : 640)
                mobile: root.mobile
                agreed: pageModel.acceptConditions
                onToggled: agreed => pageModel.setAcceptConditions(agreed)
            }

            PayButton {
                objectName: "payButton"
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: pageModel.payEnabled
                onClicked: pageModel.startPayment()
            }
        }
    }

    CustomPopupDialog {
        id: waitingDialog
        imageSource: AppAssets.url("content/images/pending_worker.png")
        message: qsTrId("payment_Preparing_Wait")
        loading: true
        dismissOnTapOutside: false
        visible: pageModel.waiting
    }

    CustomPopupDialog {
        id: failedDialog
        objectName: "registerOrderFailed"
        imageSource: AppAssets.url("content/images/oops.png")
        title: qsTrId("register_Order_Error")
        message: qsTrId("failed_Register_Order")
        closeDelay: 2000
        dismissOnTapOutside: false
    }
}
