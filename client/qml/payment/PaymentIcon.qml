// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// The line icons of the payment pages, on the shared 24×24 grid.
Item {
    id: root

    property string name: "check"
    property color color: "black"
    property real size: 24
    property real strokeWidth: 2

    readonly property var _paths: ({
        "check": "M5 12.5 L10 17 L19 7",
        "close": "M6 6 L18 18 M18 6 L6 18",
        "lock": "M6 11 H18 V20 H6 Z M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V11",
        "printer": "M7 9 V4 H17 V9 M7 17 H4 V10 H20 V17 H17 M7 14 H17 V20 H7 Z",
        "download": "M12 4 V15 M7.5 10.5 L12 15 L16.5 10.5 M5 19 H19",
        "email": "M3.5 6 H20.5 V18 H3.5 Z M3.5 6 L12 13 L20.5 6"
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
