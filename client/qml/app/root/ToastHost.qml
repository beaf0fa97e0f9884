// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The one toast host of the view tree: the toasts of ToastService, stacked in the top-right
// corner (top-left under right-to-left mirroring) just below the app bar, so the coins and
// the avatar stay in sight; each with its kind's icon, the title in bold, the message under
// it and a close button that is always shown.
Item {
    id: host

    objectName: "toastHost"
    z: 1000

    Column {
        id: stack
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 96
        anchors.rightMargin: 16
        width: Math.min(360, host.width - 32)
        spacing: 10

        Repeater {
            model: ToastService.toasts

            delegate: Rectangle {
                id: toast

                required property int toastId
                required property int kind
                required property string title
                required property string message

                readonly property color accent: kind === ToastModel.Error ? Theme.error
                                              : kind === ToastModel.Info ? Theme.primary : Theme.successBright

                objectName: "toast"
                width: stack.width
                height: Math.max(56, body.implicitHeight + 24)
                radius: 10
                color: "white"
                border.color: Theme.boxBorder
                border.width: 1

                // Flat: a hairline shadow only.
                Rectangle {
                    z: -1
                    anchors.fill: parent
                    anchors.topMargin: 2
                    anchors.bottomMargin: -2
                    radius: parent.radius
                    color: Qt.rgba(0, 0, 0, 0.06)
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.margins: 1
                    width: 4
                    radius: 2
                    color: toast.accent
                }

                Rectangle {
                    id: iconBox
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    radius: 8
                    color: "white"
                    border.color: Theme.toastIconBorder
                    Icon {
                        anchors.centerIn: parent
                        name: toast.kind === ToastModel.Error ? "error" : "done"
                        size: 22
                        color: toast.accent
                    }
                }

                Column {
                    id: body
                    anchors.left: iconBox.right
                    anchors.leftMargin: 12
                    anchors.right: close.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Text {
                        textFormat: Text.PlainText
                        objectName: "toastTitle"
                        width: parent.width
                        text: toast.title
                        visible: text.length > 0
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                        color: Theme.secondary
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "toastMessage"
                        width: parent.width
                        text: toast.message
                        visible: text.length > 0
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.textSubtle
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignLeft
                    }
                }

                Item {
                    id: close
                    objectName: "toastClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    width: 24
                    height: 24
                    Icon {
                        anchors.centerIn: parent
                        name: "close"
                        size: 16
                        color: closeArea.containsMouse ? Theme.secondary : Theme.dismissIcon
                    }
                    MouseArea {
                        id: closeArea
                        anchors.fill: parent
                        anchors.margins: -4
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: ToastService.dismiss(toast.toastId)
                    }
                }

                opacity: 0
                Component.onCompleted: opacity = 1
                Behavior on opacity { NumberAnimation { duration: 180 } }
            }
        }
    }
}
