// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// Three dots waving one after another: the dialog's loading indicator.
Row {
    id: root

    property real size: 24
    property color color: Theme.primary

    spacing: size / 8
    height: size

    Repeater {
        model: 3
        Rectangle {
            id: dot
            required property int index
            width: root.size / 4
            height: width
            radius: width / 2
            color: root.color
            y: (root.size - height) / 2

            SequentialAnimation on y {
                loops: Animation.Infinite
                running: root.visible
                PauseAnimation { duration: dot.index * 140 }
                NumberAnimation { to: 0; duration: 280; easing.type: Easing.OutQuad }
                NumberAnimation { to: (root.size - dot.height) / 2; duration: 280; easing.type: Easing.InQuad }
                PauseAnimation { duration: (2 - dot.index) * 140 + 200 }
            }
        }
    }
}
