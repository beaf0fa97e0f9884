// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// The other side's picture in a chat tile: the photo fetched with the bearer token, clipped to
// a circle (sidebar) or a rounded square (phone); a person on a plain ground without a photo.
Item {
    id: avatar

    property string path: ""
    property bool round: true
    property color placeholderColor: Theme.primary
    property color personColor: "white"

    readonly property real cornerRadius: round ? width / 2 : width * 0.22

    Rectangle {
        anchors.fill: parent
        radius: avatar.cornerRadius
        color: avatar.placeholderColor
        visible: avatar.path.length === 0
    }
    // The photo comes cut to the shape.
    RoundedPicture {
        anchors.fill: parent
        visible: avatar.path.length > 0
        path: avatar.path
        radius: avatar.cornerRadius
    }

    // A person: head and shoulders, drawn on a 24×24 grid.
    GuardedShape {
        visible: avatar.path.length === 0
        anchors.centerIn: parent
        width: 24
        height: 24
        scale: avatar.width * 0.6 / 24
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: avatar.personColor
            PathAngleArc { centerX: 12; centerY: 8; radiusX: 4.2; radiusY: 4.2; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: avatar.personColor
            startX: 3.5; startY: 21
            PathCubic { x: 20.5; y: 21; control1X: 4; control1Y: 12.5; control2X: 20; control2Y: 12.5 }
            PathLine { x: 3.5; y: 21 }
        }
    }
}
