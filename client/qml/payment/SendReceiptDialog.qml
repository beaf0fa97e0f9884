// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared

// Asks for the address the receipt is e-mailed to. The address is checked here and sent as
// typed; while the request runs the Send button shows a small progress indicator.
Popup {
    id: dialog

    property bool busy: false
    property string errorMessage: ""

    signal sendRequested(string email)
    signal cancelled()

    function openFresh() {
        field.text = ""
        dialog.errorMessage = ""
        dialog.open()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: dialog.cancelled()

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    background: Rectangle { radius: Theme.dialogRadius; color: "white" }

    contentItem: Column {
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 16
        width: 350

        Text {
            width: parent.width
            text: qsTrId("send_Receipt")
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            color: Theme.secondary
            horizontalAlignment: Text.AlignLeft
        }

        Column {
            width: 350
            spacing: 6
            Text {
                width: parent.width
                text: qsTrId("generic_Email_Address")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.textStrong
                horizontalAlignment: Text.AlignLeft
            }
            DecoratedTextField {
                id: field
                objectName: "receiptEmailField"
                width: parent.width
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                errorMessage: dialog.errorMessage
                onTextEdited: dialog.errorMessage = ""
                onAccepted: sendButton.clicked()
            }
            Text {
                textFormat: Text.PlainText
                visible: dialog.errorMessage.length > 0
                width: parent.width
                text: dialog.errorMessage
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.error
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 12
            Button {
                id: cancelButton
                text: qsTrId("Generic_Cancel")
                flat: true
                font.family: Theme.fontFamily
                onClicked: dialog.close()
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: cancelButton.text
                    font: cancelButton.font
                    color: Theme.primary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitWidth: 80
                    implicitHeight: 40
                    radius: 8
                    color: cancelButton.hovered ? Theme.withAlpha(Theme.primary, 0.08) : "transparent"
                }
            }
            Button {
                id: sendButton
                objectName: "sendReceiptButton"
                enabled: !dialog.busy
                font.family: Theme.fontFamily
                font.weight: Font.DemiBold
                onClicked: {
                    const problem = Validation.validateEmail(field.text)
                    dialog.errorMessage = problem
                    if (problem.length === 0)
                        dialog.sendRequested(field.text)
                }
                contentItem: Item {
                    implicitWidth: Math.max(sendLabel.implicitWidth, 18)
                    implicitHeight: Math.max(sendLabel.implicitHeight, 18)
                    Text {
                        id: sendLabel
                        anchors.centerIn: parent
                        visible: !dialog.busy
                        text: qsTrId("generic_Send")
                        font: sendButton.font
                        color: "white"
                    }
                    Spinner {
                        anchors.centerIn: parent
                        visible: dialog.busy
                        size: 18
                        color: "white"
                    }
                }
                background: Rectangle {
                    implicitWidth: 96
                    implicitHeight: 40
                    radius: 8
                    color: sendButton.enabled ? Theme.primary : Theme.withAlpha(Theme.primary, 0.5)
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        anchors.topMargin: 2
                        anchors.bottomMargin: -2
                        radius: parent.radius
                        color: Qt.rgba(0, 0, 0, 0.12)
                    }
                }
            }
        }
    }
}
