// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Payment

// The failure view: picture, title, message, the processor's help line, the way back to the
// purchase page and, for time-outs and refusals, a retry. PaymentFailureModel picks the texts.
Item {
    id: root

    property bool mobile: false
    property var orderId: undefined
    property var message: undefined
    property var errorCode: undefined
    property bool active: false
    readonly property PaymentFailureModel model: failureModel
    // On mobile the frame's header and bottom bar lie over the page.
    readonly property real topInset: mobile ? 76 : 24
    readonly property real bottomInset: mobile ? 100 : 24

    implicitWidth: mobile ? 400 : 1280
    implicitHeight: 800

    PaymentFailureModel {
        id: failureModel
        orderId: root.orderId
        message: root.message
        errorCode: root.errorCode
    }

    Component.onCompleted: if (root.active) failureModel.start()

    Spinner {
        anchors.centerIn: parent
        visible: failureModel.loading
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: !failureModel.loading
        contentWidth: width
        contentHeight: Math.max(height, view.implicitHeight + root.topInset + root.bottomInset)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: view
            objectName: "failureView"
            width: Math.min(flick.width - 32, 640)
            x: (flick.width - width) / 2
            y: Math.max(root.topInset, (flick.height - implicitHeight - root.bottomInset + root.topInset) / 2)
            spacing: 16

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                height: root.mobile ? 160 : 180
                width: height
                source: AppAssets.url("content/images/oops.png")
                sourceSize.width: 360
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "failureTitle"
                visible: text.length > 0
                width: parent.width
                text: failureModel.title
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: Theme.textStrong
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "failureMessage"
                visible: text.length > 0
                width: parent.width
                text: failureModel.messageKey.length > 0 ? qsTrId(failureModel.messageKey) : failureModel.messageText
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textDarkGrey
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            SatimContactLine {
                width: parent.width
                mobile: root.mobile
            }
            GridLayout {
                anchors.horizontalCenter: root.mobile ? undefined : parent.horizontalCenter
                width: root.mobile ? parent.width : implicitWidth
                columns: root.mobile ? 1 : 2
                columnSpacing: 12
                rowSpacing: 12
                PrimaryButton {
                    objectName: "backToPaymentButton"
                    Layout.fillWidth: root.mobile
                    text: qsTrId("back_To_Payment_Page")
                    onClicked: failureModel.backToPayment()
                }
                PrimaryButton {
                    objectName: "retryButton"
                    visible: failureModel.showRetry
                    Layout.fillWidth: root.mobile
                    text: root.mobile ? qsTrId("generic_Retry") : "Retry"
                    onClicked: failureModel.retry()
                }
            }
        }
    }
}
