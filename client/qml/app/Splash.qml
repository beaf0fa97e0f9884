// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// Shown while the client starts: the brand mark and a spinner.
Rectangle {
    color: Theme.scaffoldBackground

    Column {
        anchors.centerIn: parent
        spacing: 24

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tasklora"
            font.pixelSize: 44
            font.weight: Font.Bold
            color: Theme.primary
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
