// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "HomeIcons.js" as HomeIcons

// One mission category in the filters: a tick box and the label, filled with the accent
// colour while selected.
Rectangle {
    id: root

    property string label
    property bool checked: false
    property real boxSize: 18
    property bool animated: false
    readonly property color accent: Theme.accent
    signal toggled()

    implicitWidth: row.implicitWidth + 16
    implicitHeight: Math.max(32, row.implicitHeight + 12)
    radius: 8
    color: checked ? Qt.rgba(accent.r, accent.g, accent.b, 0.12) : Theme.filterChipBackground
    border.width: 1
    border.color: checked ? accent : Theme.borderLight

    Behavior on color { enabled: root.animated; ColorAnimation { duration: 150 } }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        MapIcon {
            objectName: "chipBox"
            anchors.verticalCenter: parent.verticalCenter
            size: root.boxSize
            color: root.checked ? root.accent : Theme.textMidGrey
            path: HomeIcons.path(root.checked ? "check_box" : "check_box_outline")
        }
        Text {
            objectName: "chipLabel"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textTitle
        }
    }

    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.toggled() }
}
