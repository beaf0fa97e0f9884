// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "HomeIcons.js" as HomeIcons

// One pin type in the desktop and tablet filter: a tick box in the type's colour (the only
// part that reacts), the type's icon and its label.
Row {
    id: root

    property int row: 0
    property string label
    property color typeColor: "red"
    property string iconName
    property bool checked: false
    property real iconSize: 16
    property real labelSize: 13
    property bool bold: false
    signal toggled()

    spacing: 6

    Rectangle {
        objectName: "typeBox" + root.row
        width: 20
        height: 20
        radius: 4
        anchors.verticalCenter: parent.verticalCenter
        border.width: 2
        border.color: Theme.borderLight
        color: root.checked ? root.typeColor : "white"
        MapIcon {
            anchors.centerIn: parent
            size: 14
            visible: root.checked
            color: "white"
            path: HomeIcons.path("check")
        }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.toggled() }
    }

    MapIcon {
        anchors.verticalCenter: parent.verticalCenter
        size: root.iconSize
        color: root.typeColor
        path: HomeIcons.path(root.iconName)
    }

    Text {
        objectName: "typeLabel" + root.row
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 20 - root.iconSize - 2 * root.spacing
        // Set, so that the label starts beside its icon whatever its script; mirrored with the row.
        horizontalAlignment: Text.AlignLeft
        text: root.label
        font.family: Theme.fontFamily
        font.pixelSize: root.labelSize
        font.bold: root.bold
        color: Theme.textTitle
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
