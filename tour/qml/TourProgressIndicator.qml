// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Tour

// Progress through the tour: dots (the current one twice as wide), or
// "Step n of m", or "n/m", or nothing.
Item {
    id: root

    property int currentStep: 0
    property int totalSteps: 1
    property int style: ProgressIndicatorStyle.Dots
    property color activeColor: "black"
    property color inactiveColor: Qt.rgba(0, 0, 0, 0.3)
    property real dotSize: 8
    property real spacing: 4

    implicitWidth: style === ProgressIndicatorStyle.Dots ? dots.implicitWidth
                 : style === ProgressIndicatorStyle.None ? 0 : label.implicitWidth
    implicitHeight: style === ProgressIndicatorStyle.Dots ? dotSize
                  : style === ProgressIndicatorStyle.None ? 0 : label.implicitHeight

    Row {
        id: dots
        visible: root.style === ProgressIndicatorStyle.Dots
        Repeater {
            model: root.totalSteps
            Item {
                id: slot
                required property int index
                width: dot.width + root.spacing
                height: root.dotSize
                Rectangle {
                    id: dot
                    x: root.spacing / 2
                    width: slot.index === root.currentStep ? root.dotSize * 2 : root.dotSize
                    height: root.dotSize
                    radius: root.dotSize / 2
                    color: slot.index <= root.currentStep ? root.activeColor : root.inactiveColor
                    Behavior on width { NumberAnimation { duration: 200 } }
                    Behavior on color { ColorAnimation { duration: 200 } }
                }
            }
        }
    }

    Text {
        id: label
        textFormat: Text.PlainText
        visible: root.style === ProgressIndicatorStyle.Text || root.style === ProgressIndicatorStyle.Fraction
        text: TooltipLayout.progress(root.style, root.currentStep, root.totalSteps)
        font.pixelSize: 12
        font.weight: Font.Medium
        color: Qt.rgba(root.activeColor.r, root.activeColor.g, root.activeColor.b, root.activeColor.a * 0.8)
    }
}
