// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// The human-verification challenge of a form. The web view is created by a loader only when
// this item is, so a client that never shows a challenge never starts the web engine.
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

    Loader {
        id: viewLoader
        anchors.fill: parent
        active: check.ready
        source: "HumanCheckWebView.qml"
        onLoaded: item.controller = check
    }
}
