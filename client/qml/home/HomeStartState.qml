// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Home

// What the tablet and mobile maps show until their start position is known: a progress
// indicator, or the error's text when the resolution failed.
Item {
    id: root

    property InitialMapPositionWatcher watcher: null

    visible: !!watcher && !watcher.ready

    Spinner {
        anchors.centerIn: parent
        visible: !!root.watcher && root.watcher.pending
    }
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: parent.width - 40
        visible: !!root.watcher && root.watcher.failed
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.watcher ? root.watcher.errorText : ""
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.textDetail
    }
}
