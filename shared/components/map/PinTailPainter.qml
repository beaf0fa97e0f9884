// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes

// The downward triangle under a pin. Plain: one white triangle. Outlined: an outer
// triangle in outlineColor (reaching 1.5 below the box) under an inner one in fillColor.
Shape {
    id: root
    property bool outlined: false
    property color fillColor: "white"
    property color outlineColor: "transparent"

    antialiasing: true

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillColor: root.outlined ? root.outlineColor : "white"
        startX: 0; startY: 0
        PathLine { x: root.width / 2; y: root.height + (root.outlined ? 1.5 : 0) }
        PathLine { x: root.width; y: 0 }
        PathLine { x: 0; y: 0 }
    }
    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillColor: root.outlined ? root.fillColor : "transparent"
        startX: 1.5; startY: 0
        PathLine { x: root.width / 2; y: root.height - 1 }
        PathLine { x: root.width - 1.5; y: 0 }
        PathLine { x: 1.5; y: 0 }
    }
}
