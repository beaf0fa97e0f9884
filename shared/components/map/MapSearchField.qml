// SPDX-License-Identifier: MIT
import QtQuick

// The map's place search line: its hint while empty, Enter to search. Plain Qt Quick, as the
// map's first screen uses no control module; it looks as the controls' text field did.
Item {
    id: root

    property alias text: input.text
    property string placeholderText

    signal textEdited()
    signal accepted()

    implicitWidth: 200
    implicitHeight: 50

    TextInput {
        id: input
        objectName: "mapSearchInput"
        // The text field's room, not mirrored: 10 on the left, 6 on the right.
        x: 10
        width: parent.width - 16
        height: parent.height
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        selectByMouse: true
        color: palette.text
        selectionColor: palette.highlight
        selectedTextColor: palette.highlightedText
        onTextEdited: root.textEdited()
        onAccepted: root.accepted()
        Accessible.role: Accessible.EditableText
        Accessible.name: root.placeholderText
    }
    Text {
        x: input.x
        width: input.width
        height: input.height
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: root.placeholderText
        font: input.font
        color: Qt.rgba(input.color.r, input.color.g, input.color.b, 0.5)
        visible: !input.length && !input.preeditText
    }
}
