// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// Line icons drawn on a 24×24 grid, so that every component shares one look.
// Directional icons turn around under right-to-left mirroring.
Item {
    id: root

    property string name: "close"
    property color color: "black"
    property real size: 24
    property real strokeWidth: 2

    readonly property var _paths: ({
        "arrow_back": "M19 12 H5 M11 6 L5 12 L11 18",
        "arrow_forward": "M5 12 H19 M13 6 L19 12 L13 18",
        "close": "M6 6 L18 18 M18 6 L6 18",
        "expand_more": "M6 9 L12 15 L18 9",
        "expand_less": "M6 15 L12 9 L18 15",
        "search": "M10.5 4 A6.5 6.5 0 1 1 10.49 4 M15.3 15.3 L20 20",
        "error": "M12 3 A9 9 0 1 1 11.99 3 M12 7.5 V13 M12 16.4 V16.6",
        "check": "M5 12.5 L10 17 L19 7",
        "language": "M12 3 A9 9 0 1 1 11.99 3 M3.5 9 H20.5 M3.5 15 H20.5 M12 3 C8 7 8 17 12 21 M12 3 C16 7 16 17 12 21",
        "inbox": "M3 13 L6 5 H18 L21 13 V19 H3 Z M3 13 H8 L9.5 15.5 H14.5 L16 13 H21",
        "image": "M4 5 H20 V19 H4 Z M4 16 L9 11 L13 15 L15.5 12.5 L20 17 M15.5 8.5 A1 1 0 1 1 15.49 8.5",
        "edit": "M4 20 H8 L19 9 L15 5 L4 16 Z M13 7 L17 11",
        "delete": "M5 7 H19 M10 7 V4.5 H14 V7 M7 7 L8 20 H16 L17 7 M10.5 11 V16.5 M13.5 11 V16.5",
        "done": "M12 3 A9 9 0 1 1 11.99 3 M7.5 12.5 L10.5 15.5 L16.5 9",
        "chat": "M4 5 H20 V16 H10 L6 20 V16 H4 Z",
        "location": "M12 21 C8 16.5 5.5 13 5.5 9.5 A6.5 6.5 0 0 1 18.5 9.5 C18.5 13 16 16.5 12 21 Z M12 7.5 A2 2 0 1 1 11.99 7.5",
        "calendar": "M4 6 H20 V20 H4 Z M4 10 H20 M8 4 V8 M16 4 V8",
        "tools": "M14.5 6.5 A4 4 0 0 0 19 11 L20.5 9.5 M14.5 6.5 L6 15 L9 18 L17.5 9.5"
    })
    readonly property bool _directional: name === "arrow_back" || name === "arrow_forward"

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
            xScale: (root._directional && root.LayoutMirroring.enabled ? -1 : 1) * root.size / 24
            yScale: root.size / 24
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root._paths[root.name] || "" }
        }
    }
}
