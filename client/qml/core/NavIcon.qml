// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// Outline icons of the bars, drawn on a 24×24 grid like the shared Icon.
Item {
    id: root

    property string name: "map"
    property color color: "black"
    property real size: 24
    property real strokeWidth: 1.8

    readonly property var _paths: ({
        "requests": "M8 4 H16 V7 H8 Z M6.5 5.5 H5 V21 H19 V5.5 H17.5 M8.5 11 H15.5 M8.5 15 H13",
        "missions": "M4 8 H20 V19.5 H4 Z M9 8 V5.5 H15 V8 M4 13 H20 M11 13 V15 H13 V13",
        "map": "M3 6.5 L9 4 L15 6.5 L21 4 V17.5 L15 20 L9 17.5 L3 20 Z M9 4 V17.5 M15 6.5 V20",
        "messages": "M4 5 H20 V16 H10 L6 20 V16 H4 Z M8 9.5 H16 M8 12.5 H13",
        "settings": "M12 9 A3 3 0 1 1 11.99 9 M12 5.5 A6.5 6.5 0 1 1 11.99 5.5 M12 2.5 V5.5 M12 18.5 V21.5 M2.5 12 H5.5 M18.5 12 H21.5",
        "person": "M12 4 A4 4 0 1 1 11.99 4 M4.5 20.5 C5.5 16 8.5 14 12 14 C15.5 14 18.5 16 19.5 20.5",
        "logout": "M10 4 H5 V20 H10 M14 8 L18 12 L14 16 M18 12 H9",
        "notifications": "M6 17 V11 A6 6 0 0 1 18 11 V17 L19.5 18.5 H4.5 Z M10 20.5 H14"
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
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root._paths[root.name] || "" }
        }
    }
}
