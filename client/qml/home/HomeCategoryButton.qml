// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "HomeIcons.js" as HomeIcons

// A white square with the orange filter icon: the category filter (50, in the search bar)
// or the mobile filter sheet (32, under the map controls).
Rectangle {
    id: root
    property real size: 50
    // The filter narrows the map.
    property bool marked: false
    signal clicked()

    width: size
    height: size
    radius: size > 40 ? 6 : 6
    color: "white"
    border.color: size > 40 ? "transparent" : Theme.textMidGrey
    MapIcon {
        anchors.centerIn: parent
        size: root.size > 40 ? 24 : 20
        color: Theme.accent
        path: HomeIcons.path(root.size > 40 ? "filter_list" : "filter_alt")
    }
    FilterMark {
        objectName: "filterMark"
        visible: root.marked
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: root.size > 40 ? 6 : 3
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.clicked() }
}
