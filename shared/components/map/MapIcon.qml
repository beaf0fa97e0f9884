// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// One icon outline (see MapIcons.js) drawn at `size` in `color`.
Item {
    id: root
    property string path: ""
    property color color: "black"
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    GuardedShape {
        width: 24
        height: 24
        scale: root.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillColor: root.color
            fillRule: ShapePath.OddEvenFill
            PathSvg { path: root.path }
        }
    }
}
