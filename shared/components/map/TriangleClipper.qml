// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// The downward triangle (0,0), (w/2,h), (w,0) of its size, in `color`: the white box
// cut to a triangle under the popup cards.
GuardedShape {
    id: root
    property color color: "white"

    antialiasing: true

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillColor: root.color
        startX: 0; startY: 0
        PathLine { x: root.width / 2; y: root.height }
        PathLine { x: root.width; y: 0 }
        PathLine { x: 0; y: 0 }
    }
}
