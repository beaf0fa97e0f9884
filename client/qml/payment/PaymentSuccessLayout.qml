// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Payment

// The success page: the confirmation in progress, then the receipt with its print, save and
// e-mail actions, or a note that the client is redirecting. Decisions live in
// PaymentSuccessModel.
Item {
    id: root

    property bool mobile: false
    property var orderId: undefined
    // Set by the route's page: only a page the router shows confirms anything.
    property bool active: false
    readonly property PaymentSuccessModel model: successModel
    // On mobile the frame's bottom bar lies over the page (its header is hidden here).
    readonly property real bottomInset: mobile ? 100 : 24

    implicitWidth: mobile ? 400 : 1280
    implicitHeight: 800

    PaymentSuccessModel {
        id: successModel
        orderId: root.orderId
        mobile: root.mobile
        onMessage: text => messageBar.show(text)
        onEmailFinished: (sent, failureText) => {
            emailDialog.close()
            resultDialog.imageSource = AppAssets.url(sent ? "content/images/happy_zarki.png" : "content/images/oops.png")
            resultDialog.title = sent ? qsTrId("generic_Email_Sent") : qsTrId("sending_Failed")
            resultDialog.message = sent ? qsTrId("receipt_Sent_Successfully") : failureText
            resultDialog.open()
        }
    }

    Component.onCompleted: if (root.active) successModel.start()

    BoundLoader {
        anchors.fill: parent
        sourceComponent: successModel.view === PaymentSuccessModel.Confirming ? confirming
                       : successModel.view === PaymentSuccessModel.Receipt ? receipt : redirecting
    }

    Component {
        id: confirming
        Item {
            GridLayout {
                anchors.centerIn: parent
                columns: root.mobile ? 1 : 2
                columnSpacing: 16
                rowSpacing: 16
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("payment_Confirmation")
                    font.family: Theme.fontFamily
                    font.pixelSize: root.mobile ? 22 : 30
                    font.bold: true
                    color: Theme.textStrong
                }
                WavingDots {
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                    size: root.mobile ? 30 : 35
                    color: Theme.textDarkGrey
                }
            }
        }
    }

    Component {
        id: redirecting
        Item {
            Text {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 32)
                text: qsTrId("generic_Redirecting")
                font.family: Theme.fontFamily
                font.pixelSize: 16
                color: Theme.textStrong
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Component {
        id: receipt
        Flickable {
            id: flick
            contentWidth: width
            contentHeight: receiptColumn.implicitHeight + 24 + root.bottomInset
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: receiptColumn
                objectName: "receiptView"
                x: (flick.width - width) / 2
                y: 24
                width: root.mobile ? flick.width - 32 : Math.min(flick.width - 48, 640)
                spacing: 20

                Text {
                    width: parent.width
                    text: qsTrId("payment_Accepted")
                    font.family: Theme.fontFamily
                    font.pixelSize: root.mobile ? 20 : 22
                    font.bold: root.mobile
                    color: Theme.successDeep
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                ReceiptTable {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.mobile ? parent.width : Math.min(500, parent.width)
                    rows: successModel.rows
                }

                SatimContactLine {
                    width: parent.width
                    mobile: root.mobile
                }

                Flow {
                    id: actions
                    width: root.mobile ? parent.width : Math.min(parent.width, implicitActionsWidth)
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    readonly property real implicitActionsWidth: printButton.implicitWidth + saveButton.implicitWidth
                                                                 + mailButton.implicitWidth + 2 * spacing
                    ReceiptActionButton {
                        id: printButton
                        objectName: "printReceiptButton"
                        width: root.mobile ? actions.width : implicitWidth
                        iconName: "printer"
                        text: qsTrId("print_Receipt")
                        onClicked: successModel.printReceipt()
                    }
                    ReceiptActionButton {
                        id: saveButton
                        objectName: "downloadReceiptButton"
                        width: root.mobile ? actions.width : implicitWidth
                        iconName: "download"
                        text: qsTrId("download_PDF")
                        onClicked: successModel.downloadReceipt()
                    }
                    ReceiptActionButton {
                        id: mailButton
                        objectName: "emailReceiptButton"
                        width: root.mobile ? actions.width : implicitWidth
                        iconName: "email"
                        text: qsTrId("send_By_Email")
                        onClicked: emailDialog.openFresh()
                    }
                }
            }
        }
    }

    SendReceiptDialog {
        id: emailDialog
        busy: successModel.busy
        onSendRequested: email => successModel.sendReceiptByEmail(email)
        onCancelled: successModel.cancelEmail()
    }

    CustomPopupDialog {
        id: resultDialog
        closeDelay: 2000
        dismissOnTapOutside: false
    }

    PaymentMessageBar {
        id: messageBar
        anchors.bottomMargin: root.bottomInset
    }
}
