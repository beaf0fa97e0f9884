// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// The conversation's line and solid icons on a 24×24 grid. Directional ones turn around under
// right-to-left mirroring when `mirrored` is set.
Item {
    id: root

    property string name: "send"
    property color color: Theme.secondary
    property real size: 24
    property bool filled: false
    property bool mirrored: false

    readonly property var _paths: ({
        "arrow_down": "M12 5 V19 M6 13 L12 19 L18 13",
        "send": "M4 12 L20 4 L16 20 L11.5 13.5 Z M11.5 13.5 L20 4",
        "reply": "M10 6 L4 12 L10 18 M4 12 H14 A6 6 0 0 1 20 18",
        "image": "M4 5 H20 V19 H4 Z M4 16 L9 11 L13 15 L15.5 12.5 L20 17 M15.5 8.5 A1 1 0 1 1 15.49 8.5",
        "close": "M6 6 L18 18 M18 6 L6 18",
        "add": "M12 5 V19 M5 12 H19",
        "verified": "M6.5 12.5 L10.5 16 L17.5 8.5",
        "cancel": "M8 8 L16 16 M16 8 L8 16",
        "resend": "M19.5 12 A7.5 7.5 0 1 1 17.3 6.7 M18 3 V7.5 H13.5",
        "mic": "M12 3 A3 3 0 0 1 15 6 V12 A3 3 0 0 1 9 12 V6 A3 3 0 0 1 12 3 M5.5 11 A6.5 6.5 0 0 0 18.5 11 M12 17.5 V21"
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
            xScale: (root.mirrored ? -1 : 1) * root.size / 24
            yScale: root.size / 24
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2
            fillColor: root.filled ? root.color : "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root._paths[root.name] || "" }
        }
    }
}
