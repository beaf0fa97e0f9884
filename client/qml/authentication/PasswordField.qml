// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// A labelled password field with an eye button at its end that shows or hides the text.
Column {
    id: root

    property string label: ""
    property alias text: input.text
    property alias field: input
    property alias placeholderText: input.placeholderText
    property bool obscured: true
    property string errorMessage: ""

    signal toggleVisibility()
    signal edited(string text)

    spacing: 6

    Text {
        textFormat: Text.PlainText
        width: root.width
        text: root.label
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.textStrong
    }

    DecoratedTextField {
        id: input
        width: root.width
        echoMode: root.obscured ? TextInput.Password : TextInput.Normal
        errorMessage: root.errorMessage
        // Room for the eye button at the field's end, which is on the left when mirrored.
        leftPadding: root.LayoutMirroring.enabled ? 44 : 12
        rightPadding: root.LayoutMirroring.enabled ? 12 : 44
        onTextEdited: root.edited(text)

        AbstractButton {
            id: eye
            objectName: "visibilityButton"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            onClicked: root.toggleVisibility()
            background: Rectangle {
                radius: width / 2
                color: eye.hovered ? Theme.withAlpha(Theme.secondary, 0.06) : "transparent"
            }
            contentItem: AuthIcon {
                name: root.obscured ? "visibility_off" : "visibility"
                size: 20
                color: Theme.textDarkGrey
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        visible: root.errorMessage.length > 0
        width: root.width
        text: root.errorMessage
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: Theme.error
        wrapMode: Text.WordWrap
    }
}
