// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// The progress indicator of the theme: a rotating arc in the progress colour.
Item {
    id: root

    property real size: 36
    property color color: Theme.progress
    property bool running: visible

    implicitWidth: size
    implicitHeight: size

    GuardedShape {
        id: arc
        anchors.fill: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: Theme.withAlpha(root.color, 0.15)
            strokeWidth: Math.max(3, root.size / 10)
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: root.size / 2 - Math.max(3, root.size / 10)
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: root.color
            strokeWidth: Math.max(3, root.size / 10)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: root.size / 2 - Math.max(3, root.size / 10)
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 100
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.running
        }
    }
}
