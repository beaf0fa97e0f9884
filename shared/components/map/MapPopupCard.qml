// SPDX-License-Identifier: MIT
import QtQuick

// A marker's popup: a white card 220 wide around the owner's content, above a white
// downward triangle that joins it.
Item {
    id: root
    property var point
    property Component content: null

    width: 220
    height: card.height + 12 - 2

    Rectangle {
        id: card
        width: 220
        height: loader.height + 8
        radius: 12
        color: "white"
        Loader {
            id: loader
            x: 4
            y: 4
            width: 220 - 8
            height: item ? item.implicitHeight : 0
            sourceComponent: root.content
            onLoaded: if (item.hasOwnProperty("point")) item.point = Qt.binding(() => root.point)
        }
    }
    TriangleClipper {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height - 2
        width: 20
        height: 12
    }
}
