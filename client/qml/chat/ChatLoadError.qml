// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// A chat list or conversation that could not be loaded: the failure and a retry, in place of
// the empty view.
Column {
    id: root

    property string message: ""
    property string retryName: "chatRetryButton"
    signal retry()

    spacing: 12
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: root.message.length > 0 ? root.message : qsTrId("Failure_Something_went_wrong")
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.secondary
    }
    Button {
        objectName: root.retryName
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("generic_Retry")
        font.family: Theme.fontFamily
        onClicked: root.retry()
    }
}
