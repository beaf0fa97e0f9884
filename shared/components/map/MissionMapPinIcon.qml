// SPDX-License-Identifier: MIT
import QtQuick
import "MapIcons.js" as MapIcons

// The mission pin: its head grows to 1.08 and its glow widens (blur 8 to 20, spread 0
// to 3) over 1200 ms, and back, for ever. A map with many pins turns `selfAnimated` off and
// drives `progress` from one animation of its own.
Column {
    id: root
    property color color: "red"
    property string icon: MapIcons.build
    property real progress: 0
    property bool selfAnimated: true
    readonly property real wave: progress * 6
    readonly property real headScale: 1.0 + 0.08 * progress

    SequentialAnimation on progress {
        running: root.selfAnimated
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
        NumberAnimation { from: 1; to: 0; duration: 1200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
    }

    Item {
        width: head.width
        height: head.height
        scale: root.headScale
        // The glow: rounded layers stacked from the head outwards, each a little wider and
        // all faint, so that the middle is strongest. Drawn in the same pass as the head; a
        // shader glow cost a second frame at every step of the pulse.
        Item {
            id: glow
            anchors.fill: parent
            anchors.margins: -0.5 * root.wave
            anchors.topMargin: 4 - 0.5 * root.wave
            anchors.bottomMargin: -4 - 0.5 * root.wave
            readonly property real reach: (8 + 2 * root.wave) / 2
            readonly property color tint: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.3 / 5)
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    readonly property real grow: glow.reach * (index + 1) / 5
                    x: -grow
                    y: -grow
                    width: glow.width + 2 * grow
                    height: glow.height + 2 * grow
                    radius: 14 + grow
                    color: glow.tint
                }
            }
        }
        Rectangle {
            id: head
            width: 22 + 2 * 10
            height: 22 + 2 * 10
            radius: 14
            color: "white"
            border.width: 2
            border.color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.4)
            MapIcon {
                anchors.centerIn: parent
                size: 22
                color: root.color
                path: root.icon
            }
        }
    }
    PinTailPainter {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 16
        height: 10
        outlined: true
        fillColor: "white"
        outlineColor: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.4)
    }
}
