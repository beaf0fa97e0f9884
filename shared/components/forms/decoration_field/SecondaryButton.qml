// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// A raised button in a colour of the caller's choice, with an optional icon.
// While loading it ignores presses and is drawn disabled (no spinner).
Button {
    id: control

    property color backgroundColor: Theme.primary
    property real borderRadius: 8
    property real fontSize: 14
    property string iconName: ""
    property bool isLoading: false
    property real paddingHorizontal: 12
    property real paddingVertical: 8
    // Unset: white label, icon in the default content colour.
    property color textColor: "white"
    property real buttonWidth: -1

    enabled: !isLoading
    width: buttonWidth >= 0 ? buttonWidth : implicitWidth
    leftPadding: paddingHorizontal
    rightPadding: paddingHorizontal
    topPadding: paddingVertical
    bottomPadding: paddingVertical
    font.family: Theme.fontFamily
    font.pixelSize: fontSize
    font.weight: Font.Medium
    hoverEnabled: true
    // Enter activates a focused button as Space does.
    Keys.onReturnPressed: if (control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.enabled) control.clicked()

    contentItem: Item {
        // From the label's own width, not the row's: the row narrows when the label wraps.
        implicitWidth: (icon.visible ? icon.width + row.spacing : 0) + label.implicitWidth
        implicitHeight: row.implicitHeight
        opacity: control.enabled ? 1 : 0.6
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Icon {
                id: icon
                visible: control.iconName.length > 0
                name: control.iconName
                size: 18
                color: control.textColor
                anchors.verticalCenter: parent.verticalCenter
            }
            // A label longer than a narrow button (a card's, a long translation) wraps inside it.
            Text {
                id: label
                width: Math.max(0, Math.min(implicitWidth,
                                            control.availableWidth - (icon.visible ? icon.width + row.spacing : 0)))
                textFormat: Text.PlainText
                text: control.text
                font: control.font
                color: control.textColor
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Item {
        implicitWidth: 64
        implicitHeight: Theme.buttonHeight
        Rectangle {
            // Elevation: a soft edge below the button.
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: control.borderRadius
            color: Qt.rgba(0, 0, 0, control.enabled ? 0.12 : 0)
        }
        Rectangle {
            anchors.fill: parent
            radius: control.borderRadius
            color: !control.enabled ? Qt.tint(control.backgroundColor, Theme.white50)
                 : control.down ? Qt.darker(control.backgroundColor, 1.12)
                 : control.hovered ? Qt.lighter(control.backgroundColor, 1.08) : control.backgroundColor
            Behavior on color { ColorAnimation { duration: 120 } }
            FocusRing { control: control }
        }
    }
}
