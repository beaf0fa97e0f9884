// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The map's alert: a title, a message and one "OK"; tapping outside does not close it.
Dialog {
    id: root
    property string message

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 360, 360)
    // The button's text is the app's own key: Qt's built-in "OK" is never translated here.
    footer: DialogButtonBox {
        Button {
            objectName: "locationDialogOk"
            text: qsTrId("Generic_ok")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    Label {
        textFormat: Text.PlainText
        width: parent.width
        text: root.message
        wrapMode: Text.Wrap
    }
}
