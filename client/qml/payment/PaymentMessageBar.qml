// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A short one-line message at the bottom of the page that goes away by itself.
Rectangle {
    id: bar

    property int displayMs: 4000

    function show(text) {
        label.text = text
        bar.opacity = 1
        hideTimer.restart()
    }

    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 24
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.min(560, (parent ? parent.width : 560) - 32)
    height: label.implicitHeight + 28
    radius: 8
    color: Theme.snackBarDark
    opacity: 0
    visible: opacity > 0
    z: 10

    Behavior on opacity { NumberAnimation { duration: 180 } }

    Text {
        id: label
        objectName: "paymentMessage"
        anchors.fill: parent
        anchors.margins: 14
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        // One line: the saved receipt's path is cut in its middle, its file name stays whole.
        elide: Text.ElideMiddle
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: "white"
    }

    Timer {
        id: hideTimer
        interval: bar.displayMs
        onTriggered: bar.opacity = 0
    }
}
