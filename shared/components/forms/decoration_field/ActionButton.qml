// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// One entry of an item-actions menu: the label (shown as given) on its fill.
Rectangle {
    id: root

    property string label: ""
    property color textColor: Theme.textStrong
    property color backgroundColor: "white"
    signal tapped()

    implicitWidth: Math.max(100, labelText.implicitWidth + 32)
    implicitHeight: Math.max(35, labelText.implicitHeight + 16)
    radius: 8
    // Reached with Tab; Space and Enter act as a tap.
    activeFocusOnTab: enabled
    Keys.onSpacePressed: if (enabled) root.tapped()
    Keys.onReturnPressed: if (enabled) root.tapped()
    Keys.onEnterPressed: if (enabled) root.tapped()
    opacity: enabled ? 1 : 0.5
    color: mouse.pressed ? Qt.darker(backgroundColor, 1.08)
         : mouse.containsMouse ? Qt.darker(backgroundColor, 1.03) : backgroundColor

    Text {
        id: labelText
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.label
        color: root.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    FocusRing {}

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
