// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared

// Five whole stars, the first `filled` amber. With `interactive` a tap on a star chooses it.
Row {
    id: row

    property int filled: 0
    property real starSize: 16
    property real gap: 0
    property bool interactive: false
    property color filledColor: Theme.starFilled
    property color emptyColor: Theme.starUnrated
    // Outlines for the unfilled stars (reviews); filled grey shapes otherwise (rating input).
    property bool outlineEmpty: false

    signal chosen(int stars)

    spacing: gap

    Repeater {
        model: 5

        delegate: Item {
            id: star
            required property int index
            readonly property bool on: index < row.filled
            width: row.starSize
            height: row.starSize
            objectName: "star" + (index + 1)

            GuardedShape {
                anchors.fill: parent
                antialiasing: true
                layer.enabled: true
                layer.samples: 4
                ShapePath {
                    fillColor: star.on || !row.outlineEmpty ? (star.on ? row.filledColor : row.emptyColor) : "transparent"
                    strokeColor: star.on ? row.filledColor : row.emptyColor
                    strokeWidth: star.on || !row.outlineEmpty ? 0 : Math.max(1, row.starSize / 14)
                    scale: Qt.size(row.starSize / 24, row.starSize / 24)
                    PathSvg { path: "M12 2.2 L14.9 8.6 L21.8 9.3 L16.6 14 L18.1 20.9 L12 17.3 L5.9 20.9 L7.4 14 L2.2 9.3 L9.1 8.6 Z" }
                }
            }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -row.gap / 2
                enabled: row.interactive
                cursorShape: row.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: row.chosen(star.index + 1)
            }
        }
    }
}
