// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Home

// The one animation behind every mission pin of a map: 0 to 1 and back over 1200 ms each
// way (ease in and out), only while pins ask for it and the window is shown and not
// minimised. It steps at about 30 frames a second (10 where the processor draws the window,
// see PinAnimationGate): the pins' gentle swell looks the same and an idle map redraws far
// less often than at the display's rate.
PinAnimationGate {
    id: gate

    property real progress: 0
    property real _phase: 0

    width: 0
    height: 0

    Timer {
        interval: gate.frameInterval
        repeat: true
        running: gate.running
        onTriggered: {
            gate._phase = (gate._phase + interval / 2400) % 1
            const half = gate._phase < 0.5 ? gate._phase * 2 : 2 - gate._phase * 2
            gate.progress = 0.5 - 0.5 * Math.cos(Math.PI * half)
        }
    }
}
