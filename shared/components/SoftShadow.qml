// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// A soft glow or shadow around the box it fills: rounded layers that widen to `glowRadius`
// beyond it, each faint, so the edge fades out. Plain rectangles instead of a shader effect,
// so it costs no shader tools at start and draws with every renderer; the software renderer
// draws the same layers as one picture (SoftShadowPicture).
Item {
    id: root

    property real glowRadius: 5
    property real cornerRadius: glowRadius
    property real spread: 0
    property color color: Theme.shadow20
    readonly property bool asPicture: picture.softwareRenderer

    Repeater {
        model: root.asPicture ? 0 : picture.layerCount
        Rectangle {
            required property int index
            readonly property real grow: picture.layerGrow(index, root.glowRadius, root.spread)
            x: -grow
            y: -grow
            width: root.width + 2 * grow
            height: root.height + 2 * grow
            radius: picture.layerRadius(index, root.glowRadius, root.cornerRadius, root.spread)
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a / picture.layerCount)
        }
    }
    SoftShadowPicture {
        id: picture
        anchors.fill: parent
        visible: root.asPicture
        glowRadius: root.glowRadius
        cornerRadius: root.cornerRadius
        spread: root.spread
        color: root.color
    }
}
