// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// An upright slider (minimum at the bottom) reporting each new stop through changed();
// while hovered, a label with the value in km follows the thumb.
Item {
    id: root
    property real minValue: 2000
    property real maxValue: 26000
    property int divisions: 6
    property real initialValue: 5000
    property color activeColor: "#FFE67800"
    property color inactiveColor: "#FFE0E0E0"
    property color labelColor: Qt.rgba(0xE6 / 255, 0x78 / 255, 0, 0.25)
    readonly property real value: slider.value
    readonly property bool hovering: slider.hovered

    signal changed(real value)

    Slider {
        id: slider
        orientation: Qt.Vertical
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: 24
        from: root.minValue
        to: root.maxValue
        stepSize: (root.maxValue - root.minValue) / root.divisions
        snapMode: Slider.SnapAlways
        hoverEnabled: true
        Component.onCompleted: value = root.initialValue
        onMoved: root.changed(value)

        background: Item {
            x: slider.leftPadding + slider.availableWidth / 2 - 3
            y: slider.topPadding
            width: 6
            height: slider.availableHeight
            Rectangle {
                anchors.fill: parent
                radius: 3
                color: root.inactiveColor
            }
            Rectangle {
                width: parent.width
                radius: 3
                anchors.bottom: parent.bottom
                height: (1 - slider.visualPosition) * parent.height
                color: root.activeColor
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.availableWidth / 2 - 6
            y: slider.topPadding + slider.visualPosition * (slider.availableHeight - height)
            width: 12
            height: 12
            radius: 6
            color: "white"
            border.color: "#33000000"
            Rectangle {
                anchors.centerIn: parent
                width: 24
                height: 24
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.24)
                visible: slider.pressed
            }
        }
    }

    Rectangle {
        visible: root.hovering
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: RadiusSliderMath.labelTop(root.height, slider.value, root.minValue, root.maxValue)
        width: label.implicitWidth + 12
        height: label.implicitHeight + 4
        radius: 4
        color: root.labelColor
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: RadiusSliderMath.labelText(slider.value)
            font.pixelSize: 12
            font.bold: true
            color: "#DD000000"
        }
    }
}
