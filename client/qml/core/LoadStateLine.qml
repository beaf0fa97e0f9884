// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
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
    implicitWidth: Math.max(column.implicitWidth, spinner.implicitWidth) + (card ? 32 : 0)
    implicitHeight: (column.visible ? column.implicitHeight : spinner.implicitHeight) + (card ? 24 : 0)

    Rectangle {
        anchors.fill: parent
        visible: root.card && column.visible
        radius: 12
        color: "white"
        border.color: "#FFE0E0E0"
    }
    Spinner {
        id: spinner
        anchors.centerIn: parent
        visible: root.showSpinner && !!root.watch && root.watch.showLoading
        running: visible
    }
    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(360, root.width - (root.card ? 32 : 0))
        visible: !!root.watch && root.watch.showMessage
        spacing: 10
        Text {
            objectName: "loadStateMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.watch ? root.watch.message : ""
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: "#FF1A1A1A"
        }
        Button {
            objectName: root.retryName
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("generic_Retry")
            font.family: Theme.fontFamily
            onClicked: root.watch.retry()
        }
    }
}
