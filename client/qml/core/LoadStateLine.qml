// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// What a list or the map says about its load, over or in place of its content: a progress
// indicator while loading, then the failure (or "slow to answer") with Retry.
Item {
    id: root

    property LoadWatch watch: null
    property bool showSpinner: true
    property string retryName: "loadRetryButton"
    // A card behind the text, for a place over the map.
    property bool card: false

    visible: !!watch && (watch.showMessage || (showSpinner && watch.showLoading))
    implicitWidth: Math.max(message.implicitWidth, spinner.implicitWidth) + (card ? 32 : 0)
    implicitHeight: (message.visible ? message.implicitHeight : spinner.implicitHeight) + (card ? 24 : 0)

    Rectangle {
        anchors.fill: parent
        visible: root.card && message.visible
        radius: 12
        color: "white"
        border.color: Theme.borderLight
    }
    Spinner {
        id: spinner
        anchors.centerIn: parent
        visible: root.showSpinner && !!root.watch && root.watch.showLoading
        running: visible
    }
    // Retry is a Qt Quick Controls button: its line is read when a load first fails, so that a
    // first screen that loads well never sets those modules up.
    Loader {
        id: message
        anchors.centerIn: parent
        width: Math.min(360, root.width - (root.card ? 32 : 0))
        active: !!root.watch && root.watch.showMessage
        visible: active
        source: "LoadStateMessage.qml"
        onLoaded: {
            item.watch = Qt.binding(() => root.watch)
            item.retryName = Qt.binding(() => root.retryName)
        }
    }
}
