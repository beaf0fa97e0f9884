// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "MapIcons.js" as MapIcons

// The mission pin: its head grows to 1.08 and its glow widens over 1200 ms, and back, for
// ever. A map with many pins turns `selfAnimated` off and drives `progress` from one
// animation of its own.
MapPinImage {
    id: root
    property bool selfAnimated: true

    animated: true
    color: "red"
    icon: MapIcons.build

    SequentialAnimation on progress {
        running: root.selfAnimated
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
        NumberAnimation { from: 1; to: 0; duration: 1200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
    }
}
