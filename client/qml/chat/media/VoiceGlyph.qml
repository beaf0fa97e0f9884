// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// The filled glyphs of voice messages on a 24×24 grid: play, pause, microphone (crossed out
// when no recording is possible), stop, and an error mark.
Item {
    id: root

    property string name: "play"
    property color color: "black"
    property real size: 24

    readonly property var _fills: ({
        "play": "M8 5 L19 12 L8 19 Z",
        "pause": "M6 5 H10 V19 H6 Z M14 5 H18 V19 H14 Z",
        "mic": "M12 14 C13.7 14 15 12.7 15 11 V5 C15 3.3 13.7 2 12 2 C10.3 2 9 3.3 9 5 V11 C9 12.7 10.3 14 12 14 Z M17.3 11 C17.3 14 14.8 16.1 12 16.1 C9.2 16.1 6.7 14 6.7 11 H5 C5 14.4 7.7 17.2 11 17.7 V21 H13 V17.7 C16.3 17.2 19 14.4 19 11 Z",
        "mic_off": "M12 14 C13.7 14 15 12.7 15 11 V5 C15 3.3 13.7 2 12 2 C10.3 2 9 3.3 9 5 V11 C9 12.7 10.3 14 12 14 Z M17.3 11 C17.3 14 14.8 16.1 12 16.1 C9.2 16.1 6.7 14 6.7 11 H5 C5 14.4 7.7 17.2 11 17.7 V21 H13 V17.7 C16.3 17.2 19 14.4 19 11 Z",
        "stop": "M7 7 H17 V17 H7 Z",
        "error": "M12 2 A10 10 0 1 1 11.99 2 Z"
    })
    // Drawn over the fill in the background colour of the glyph's own shape.
    readonly property var _strokes: ({
        "mic_off": "M4 3 L20 21",
        "error": "M12 7 V13 M12 16.5 V16.6"
    })

    implicitWidth: size
    implicitHeight: size

    GuardedShape {
        width: 24
        height: 24
        anchors.centerIn: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        transform: Scale {
            origin.x: 12
            origin.y: 12
            xScale: root.size / 24
            yScale: root.size / 24
        }

        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillColor: root.color
            PathSvg { path: root._fills[root.name] || "" }
        }
        ShapePath {
            strokeColor: root.name === "error" ? "white" : root.color
            strokeWidth: 2.2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathSvg { path: root._strokes[root.name] || "" }
        }
    }
}
