// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// A short message along the bottom of its parent, red for errors, closing itself; above the
// phone's bottom bar, which lies over the bottom of the window and of its pages.
Rectangle {
    id: bar

    // `oneLine`: a message that names a file keeps it on one line, cut in its middle when
    // too long, so that the file's name at its end stays whole.
    function show(text, error, duration, oneLine) {
        label.oneLine = !!oneLine
        label.text = text
        bar.color = error ? Theme.errorStrong : Theme.snackBarDark
        hideTimer.interval = duration > 0 ? duration : 4000
        bar.opacity = 1
        hideTimer.restart()
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: 16
    anchors.bottomMargin: 16 + FrameInsets.bottom
    height: label.implicitHeight + 24
    radius: 8
    color: Theme.snackBarDark
    opacity: 0
    visible: opacity > 0
    z: 100

    Behavior on opacity { NumberAnimation { duration: 150 } }

    Text {
        id: label
        objectName: "messageBarText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        property bool oneLine: false
        color: "white"
        wrapMode: oneLine ? Text.NoWrap : Text.WordWrap
        elide: oneLine ? Text.ElideMiddle : Text.ElideNone
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
    Timer {
        id: hideTimer
        onTriggered: bar.opacity = 0
    }
}
