// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The progress indicator of the theme: a rotating arc in the progress colour.
Item {
    id: root

    property real size: 36
    property color color: Theme.brand
    property bool running: visible

    implicitWidth: size
    implicitHeight: size

    SpinnerArc {
        id: arc
        anchors.fill: parent
        color: root.color
        trackColor: Theme.withAlpha(root.color, 0.15)
        lineWidth: Math.max(3, root.size / 10)

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.running
        }
    }
}
