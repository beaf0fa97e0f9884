// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The shared text-field look: outlined, radius 8, secondary border, primary
// when focused, red on error. A failed check shows only the red border.
TextField {
    id: field

    // Message of the last failed check; any text marks the field as erroneous.
    property string errorMessage: ""
    readonly property bool hasError: errorMessage.length > 0

    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Theme.textStrong
    placeholderTextColor: Theme.withAlpha(Theme.secondary, 0.55)
    selectionColor: Theme.withAlpha(Theme.primary, 0.35)
    selectedTextColor: Theme.textStrong
    leftPadding: 12
    rightPadding: 12
    topPadding: 12
    bottomPadding: 12
    horizontalAlignment: TextInput.AlignLeft

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 44
        radius: Theme.fieldRadius
        color: field.enabled ? "white" : Theme.fieldDisabled
        border.width: field.activeFocus || field.hasError ? 2 : 1
        border.color: field.hasError ? Theme.error
                    : field.activeFocus ? Theme.primary
                    : Theme.withAlpha(Theme.secondary, field.hovered ? 0.8 : 0.45)
        Behavior on border.color { ColorAnimation { duration: Theme.animationMs } }
    }
}
