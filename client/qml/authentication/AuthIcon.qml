// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// Line icons of the sign-in and password pages on a 24×24 grid, in the look of the shared icons.
Item {
    id: root

    property string name: "person"
    property color color: "black"
    property real size: 24
    property real strokeWidth: 1.8

    readonly property var _paths: ({
        "person": "M12 4 A4 4 0 1 1 11.99 4 M4.5 20 C4.5 16 8 14 12 14 C16 14 19.5 16 19.5 20",
        "visibility": "M2.5 12 C5 7 8.5 5.5 12 5.5 C15.5 5.5 19 7 21.5 12 C19 17 15.5 18.5 12 18.5 C8.5 18.5 5 17 2.5 12 Z M12 9 A3 3 0 1 1 11.99 9",
        "visibility_off": "M2.5 12 C5 7 8.5 5.5 12 5.5 C15.5 5.5 19 7 21.5 12 C19 17 15.5 18.5 12 18.5 C8.5 18.5 5 17 2.5 12 Z M12 9 A3 3 0 1 1 11.99 9 M4 4 L20 20",
        "close": "M6 6 L18 18 M18 6 L6 18",
        "check": "M5 12.5 L10 17 L19 7",
        "google": "M20 12.2 C20 16.6 16.6 20 12 20 A8 8 0 1 1 17.4 6.1 M20 12.2 H12.5"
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
        transform: Scale { origin.x: 12; origin.y: 12; xScale: root.size / 24; yScale: root.size / 24 }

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
