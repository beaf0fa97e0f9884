// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A semi-bold grey title inside a profile column.
Text {
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: 15
    font.weight: Font.DemiBold
    color: Theme.textDarkGrey
}
