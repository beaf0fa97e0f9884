// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls

// The map's alert: a title, a message and one "OK"; tapping outside does not close it.
Dialog {
    id: root
    property string message

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 360, 360)
    standardButtons: Dialog.Ok

    Label {
        textFormat: Text.PlainText
        width: parent.width
        text: root.message
        wrapMode: Text.Wrap
    }
}
