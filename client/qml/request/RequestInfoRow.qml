// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts
import Tasklora.Shared

// An icon and one line of text of a request card.
RowLayout {
    id: row

    property string icon: "location"
    property string text: ""
    property int pixelSize: 13
    // The tablet's small rows in bold, so that they stay legible.
    property bool bold: false

    Layout.fillWidth: true
    spacing: 8

    Icon { name: row.icon; size: 14; color: Theme.textMidGrey; strokeWidth: 1.6 }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: row.text
        // Mirrored with the layout, so Latin text also starts beside its icon in Arabic.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: Theme.fontFamily
        font.pixelSize: row.pixelSize
        font.weight: row.bold ? Font.Bold : Font.Medium
        color: Theme.secondary
    }
}
