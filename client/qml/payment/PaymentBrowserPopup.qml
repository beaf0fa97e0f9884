// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Payment

// The card processor's page over the whole window, with the address's host and a close
// button. The web view is created only while the browser is open.
Popup {
    id: popup

    property PaymentBrowser browser: null

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: browser !== null && browser.active
    onClosed: if (browser) browser.close()

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    background: Rectangle { color: "white" }

    contentItem: Item {
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: bar
            anchors.left: parent.left
            anchors.right: parent.right
            height: 52
            color: Theme.pageBackground

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                PaymentIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: popup.browser && popup.browser.url.toString().startsWith("https:")
                    name: "lock"
                    size: 18
                    color: Theme.secure
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: popup.browser ? popup.browser.host : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textStrong
                }
            }

            ToolButton {
                objectName: "paymentBrowserClose"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                onClicked: if (popup.browser) popup.browser.close()
                contentItem: PaymentIcon { name: "close"; size: 20; color: Theme.textStrong }
                background: Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 18
                    color: parent.hovered ? Theme.iconButtonHover : "transparent"
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                height: 3
                width: parent.width * (viewLoader.item ? viewLoader.item.loadProgress / 100 : 0)
                visible: viewLoader.item !== null && viewLoader.item.loading
                color: Theme.primary
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: Theme.divider
            }
        }

        Loader {
            id: viewLoader
            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: popup.browser !== null && popup.browser.active && WebViewSandbox.prepareWebView()
            source: "PaymentWebView.qml"
            onLoaded: item.browser = popup.browser
        }

        Text {
            objectName: "paymentBrowserRefused"
            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            visible: !WebViewSandbox.webViewsAllowed
            text: visible ? WebViewSandbox.refusal : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textStrong
        }
    }
}
