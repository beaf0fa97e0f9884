// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A marker's popup: a white card 220 wide around the owner's content, with a white triangle
// that joins it and points at the marker: down from under the card, or up from above it when
// the layer puts the card below the marker. The content may declare `markerIndex`.
Item {
    id: root
    // Set by the marker layer: the marker's index in its model.
    property int index: -1
    property Component content: null
    // Set by the marker layer.
    property bool below: false
    property real pointerX: width / 2

    width: 220
    height: card.height + 12 - 2

    Rectangle {
        id: card
        y: root.below ? 12 - 2 : 0
        width: 220
        height: loader.height + 8
        radius: 12
        color: "white"
        BoundLoader {
            id: loader
            x: 4
            y: 4
            width: 220 - 8
            height: item ? item.implicitHeight : 0
            sourceComponent: root.content
            onLoaded: if (item.hasOwnProperty("markerIndex")) item.markerIndex = Qt.binding(() => root.index)
        }
    }
    TriangleClipper {
        x: root.pointerX - width / 2
        y: root.below ? 0 : card.height - 2
        width: 20
        height: 12
        transform: Scale { origin.y: 6; yScale: root.below ? -1 : 1 }
    }
}
