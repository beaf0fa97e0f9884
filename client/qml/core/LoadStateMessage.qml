// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core

// A failed load's line: what went wrong, and Retry.
Column {
    id: root

    property LoadWatch watch: null
    property string retryName: "loadRetryButton"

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
        color: Theme.secondary
    }
    Button {
        objectName: root.retryName
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("generic_Retry")
        font.family: Theme.fontFamily
        onClicked: root.watch.retry()
    }
}
