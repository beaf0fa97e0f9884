// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The logo with the application version below it; the logo leads home.
Column {
    id: wordmark

    property string versionText: ""
    property real logoSize: 70
    signal logoTapped()

    spacing: 0

    Image {
        width: wordmark.logoSize
        height: wordmark.logoSize
        source: "qrc:/content/images/Tasklora_Logo.png"
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: 140
        smooth: true
        mipmap: true
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: wordmark.logoTapped()
        }
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: wordmark.versionText
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: Theme.textMuted
    }
}
