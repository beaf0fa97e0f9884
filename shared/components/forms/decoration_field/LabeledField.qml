// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A caption above a single-line numeric field. The allow-list filter keeps
// an optional minus, digits and one decimal point; a refused keystroke is
// dropped and the field keeps the text it had.
Column {
    id: root

    property string label: ""
    property alias text: input.text
    property alias field: input
    property alias placeholderText: input.placeholderText

    // Every accepted change of the text.
    signal valueChanged(string text)

    spacing: 4

    Text {
        textFormat: Text.PlainText
        text: root.label
        visible: text.length > 0
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.bold: true
        color: Theme.textMidGrey
    }

    DecoratedTextField {
        id: input
        property string _accepted: ""
        width: root.width > 0 ? root.width : implicitWidth
        inputMethodHints: DecorationHelper.numericInputHints
        onTextEdited: {
            const filtered = DecorationHelper.filterNumeric(_accepted, text)
            if (filtered !== text) {
                const cursor = Math.max(0, cursorPosition - (text.length - filtered.length))
                text = filtered
                cursorPosition = Math.min(cursor, text.length)
                return
            }
            _accepted = text
            root.valueChanged(text)
        }
        onTextChanged: if (DecorationHelper.allowedNumeric(text)) _accepted = text
    }
}
