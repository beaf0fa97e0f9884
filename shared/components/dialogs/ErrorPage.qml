// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The page shown for a location that matches no route.
Page {
    id: root

    property string message: ""
    signal backRequested()

    title: qsTrId("generic_Error")

    background: Rectangle { color: Theme.scaffoldBackground }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 12

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: root.title
            font.family: Theme.fontFamily
            font.pixelSize: 27
            font.bold: true
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            textFormat: Text.PlainText
            visible: root.message.length > 0
            width: parent.width
            text: root.message
            font.family: Theme.fontFamily
            font.pixelSize: 27
            font.bold: true
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 12 }
        SecondaryButton {
            anchors.horizontalCenter: parent.horizontalCenter
            // Shown verbatim, not a translation key.
            text: "Generic go back"
            iconName: "arrow_back"
            backgroundColor: Theme.secondary
            textColor: Theme.contentOnPrimary
            fontSize: 15
            font.bold: true
            paddingHorizontal: 20
            paddingVertical: 12
            onClicked: root.backRequested()
        }
    }
}
