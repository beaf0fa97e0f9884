// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// The current position: a blue dot and, when the heading is known, a sector of radius
// 60 pointing that way.
Item {
    id: root
    property real dotSize: 15
    property real heading: NaN
    property color accuracyColor: "transparent"

    width: 120
    height: 120

    GuardedShape {
        visible: !isNaN(root.heading)
        anchors.fill: parent
        rotation: isNaN(root.heading) ? 0 : root.heading
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 60; centerY: 60; centerRadius: 60
                focalX: 60; focalY: 60
                GradientStop { position: 0; color: Theme.locationGlow }
                GradientStop { position: 1; color: Theme.locationGlowEnd }
            }
            startX: 60; startY: 60
            PathAngleArc { centerX: 60; centerY: 60; radiusX: 60; radiusY: 60; startAngle: -90 - 30; sweepAngle: 60 }
            PathLine { x: 60; y: 60 }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.dotSize + 4
        height: width
        radius: width / 2
        color: root.accuracyColor
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.dotSize
        height: root.dotSize
        radius: root.dotSize / 2
        color: Theme.locationBlue
        border.color: "white"
        border.width: 2
    }
}
