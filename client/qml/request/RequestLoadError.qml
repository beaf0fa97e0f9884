// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// A failed or stalled load of the requests: its message and a retry, never "no requests yet".
Column {
    id: root

    property string message: ""
    signal retry()

    spacing: 14
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/content/images/oops.png"
        width: 140
        height: 140
        fillMode: Image.PreserveAspectFit
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, 360)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.message
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.secondary
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        objectName: "myRequestsRetryButton"
        text: qsTrId("generic_Retry")
        onClicked: root.retry()
    }
}
