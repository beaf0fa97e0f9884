// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core

// The human-verification challenge of a form. The web view is created by its host only when
// this item is, so a client that never shows a challenge never starts the web engine; where
// web views may not open (as root) a message stands in its place.
Item {
    id: root

    property alias preset: check.preset
    readonly property alias controller: check
    readonly property string token: check.token

    signal tokenIssued(string token)

    function refresh() { check.refresh() }

    implicitWidth: 300
    implicitHeight: 70

    HumanCheckController {
        id: check
        onTokenIssued: token => root.tokenIssued(token)
    }

    // Not a Loader: the view keeps a QML context of its own until it is deleted (see the host).
    HumanCheckViewHost {
        id: viewLoader
        anchors.fill: parent
        // Kept while its page failed, so that Retry loads it again; the message shows instead.
        visible: !check.loadFailed
        active: check.ready && WebViewSandbox.prepareWebView()
        source: Qt.resolvedUrl("HumanCheckWebView.qml")
        onItemChanged: {
            if (item)
                item.controller = check
        }
    }

    // The web view takes every wheel turn over it, though the challenge never scrolls: the
    // wheel scrolls the view around the challenge instead. Clicks pass through to the challenge.
    MouseArea {
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            let view = root.parent
            while (view && !(typeof view.contentY === "number" && typeof view.flick === "function"))
                view = view.parent
            if (!view) {
                wheel.accepted = false
                return
            }
            const step = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y
                                                  : wheel.angleDelta.y / 120 * Qt.styleHints.wheelScrollLines * 20
            const top = view.originY
            const bottom = top + Math.max(0, view.contentHeight - view.height)
            view.contentY = Math.max(top, Math.min(bottom, view.contentY - step))
        }
    }

    // The challenge reached with Tab (its web view holds the keyboard) shows it as every other
    // control of the form does.
    FocusRing {
        control: viewLoader.item
        visible: viewLoader.visible && viewLoader.item !== null && viewLoader.item.activeFocus
        radius: 8
    }

    // The challenge's script could not load (its server cannot be reached): said, with Retry,
    // instead of an empty box above a sign-in button that stays disabled.
    Column {
        objectName: "humanCheckLoadFailed"
        anchors.centerIn: parent
        width: parent.width
        z: 2
        spacing: 6
        visible: check.loadFailed
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("human_check_load_failed")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.errorDark
        }
        Button {
            objectName: "humanCheckRetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("generic_Retry")
            font.family: Theme.fontFamily
            onClicked: check.retryLoad()
        }
    }

    Text {
        objectName: "humanCheckRefused"
        anchors.fill: parent
        visible: !WebViewSandbox.webViewsAllowed
        text: visible ? WebViewSandbox.refusal : ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        color: Theme.errorDark
    }
}
