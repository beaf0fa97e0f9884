// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A short message at the bottom of a requests page, green for success, red for an error.
Rectangle {
    id: bar

    property bool failed: false
    readonly property alias text: label.text

    function show(message, isFailure) {
        label.text = message
        bar.failed = isFailure
        bar.visible = true
        hideTimer.restart()
    }

    visible: false
    z: 10
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 24
    width: Math.min((parent ? parent.width : 400) - 32, label.implicitWidth + 40)
    height: 44
    radius: 8
    color: failed ? Theme.error : Theme.success

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bar.width - 24)
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: "white"
    }
    Timer { id: hideTimer; interval: 4000; onTriggered: bar.visible = false }
}
