// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// An upright slider (minimum at the bottom) reporting each new stop through changed();
// while hovered, a label with the value in km follows the thumb. It is drawn and driven in plain
// Qt Quick, as the map's first screen uses no control module: a press on the track jumps to the
// nearest stop when released, a drag follows the pointer stop by stop, and Up and Down move it
// by a stop once it has the focus.
Item {
    id: root
    property real minValue: 2000
    property real maxValue: 26000
    property int divisions: 6
    property real initialValue: 5000
    property color activeColor: Theme.accent
    property color inactiveColor: Theme.track
    property color labelColor: Qt.rgba(0xE6 / 255, 0x78 / 255, 0, 0.25)
    readonly property real value: slider.value
    readonly property bool hovering: area.containsMouse

    signal changed(real value)

    Item {
        id: slider
        objectName: "radiusSlider"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: 24

        // Read by the accessibility bridge as a slider's range and value.
        property real value: root.minValue
        readonly property real minimumValue: root.minValue
        readonly property real maximumValue: root.maxValue
        readonly property real stepSize: (root.maxValue - root.minValue) / root.divisions
        readonly property real padding: 6
        readonly property real availableHeight: height - 2 * padding
        // 0 at the top, 1 at the bottom, as the thumb stands.
        readonly property real visualPosition: root.maxValue > root.minValue
                                               ? 1 - (value - root.minValue) / (root.maxValue - root.minValue) : 1

        Component.onCompleted: value = clamp(root.initialValue)
        activeFocusOnTab: true
        Accessible.role: Accessible.Slider
        Accessible.onIncreaseAction: step(+1)
        Accessible.onDecreaseAction: step(-1)
        Keys.onUpPressed: step(+1)
        Keys.onDownPressed: step(-1)

        function clamp(v) {
            return Math.max(root.minValue, Math.min(root.maxValue, v))
        }
        // The stop nearest to a point of the track, from where the thumb's centre would stand.
        function stopAt(y) {
            const extent = availableHeight - thumb.height
            const fromTop = extent > 0 ? (y - padding - thumb.height / 2) / extent : 0
            return RadiusSliderMath.stopAt(1 - fromTop, root.minValue, root.maxValue, root.divisions)
        }
        function moveTo(v) {
            if (v === value)
                return
            value = v
            root.changed(v)
        }
        function step(direction) {
            moveTo(RadiusSliderMath.stepped(value, direction, root.minValue, root.maxValue, root.divisions))
        }

        Item {
            x: slider.width / 2 - 3
            y: slider.padding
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
        Rectangle {
            id: thumb
            x: slider.width / 2 - 6
            y: slider.padding + slider.visualPosition * (slider.availableHeight - height)
            width: 12
            height: 12
            radius: 6
            color: "white"
            border.color: Theme.shadow20
            Rectangle {
                anchors.centerIn: parent
                width: 24
                height: 24
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.24)
                visible: area.pressed
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            // Keeps the pointer once pressed, as a slider does, whatever lies under or around it.
            preventStealing: true
            property real pressY: 0
            property bool dragging: false
            onPressed: mouse => {
                slider.forceActiveFocus(Qt.MouseFocusReason)
                pressY = mouse.y
                dragging = false
            }
            onPositionChanged: mouse => {
                if (!pressed)
                    return
                if (!dragging && Math.abs(mouse.y - pressY) < Qt.styleHints.startDragDistance)
                    return
                dragging = true
                slider.moveTo(slider.stopAt(mouse.y))
            }
            onReleased: mouse => {
                if (!dragging)
                    slider.moveTo(slider.stopAt(mouse.y))
                dragging = false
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
            color: Theme.textStrong
        }
    }
}
