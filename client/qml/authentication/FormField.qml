// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A labelled single-line field with its rule's message under it.
Column {
    id: root

    property string label: ""
    property alias text: input.text
    property alias field: input
    property alias placeholderText: input.placeholderText
    property string errorMessage: ""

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
        errorMessage: root.errorMessage
        onTextEdited: root.edited(text)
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
