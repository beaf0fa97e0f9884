// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts
import Tasklora.Shared

// A red message under a form field: the translation of `key`, nothing when it is empty.
Text {
    textFormat: Text.PlainText
    property string key: ""

    Layout.fillWidth: true
    visible: key.length > 0
    text: key.length > 0 ? qsTrId(key) : ""
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: Theme.danger
    wrapMode: Text.Wrap
}
