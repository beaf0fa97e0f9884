// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// The one animation behind every mission pin of a map: 0 to 1 and back over 1200 ms each
// way, only while pins ask for it and the window is shown and not minimised.
PinAnimationGate {
    id: gate

    property real progress: 0

    width: 0
    height: 0

    SequentialAnimation on progress {
        running: gate.running
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
        NumberAnimation { from: 1; to: 0; duration: 1200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
    }
}
