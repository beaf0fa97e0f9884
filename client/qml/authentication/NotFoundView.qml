// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// A location that matches no route: a picture under a dark layer and the way back home.
Rectangle {
    id: root

    color: Theme.placeholderTitle
    implicitWidth: 640
    implicitHeight: 480

    Image {
        anchors.fill: parent
        source: AppAssets.url("content/images/404.png")
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        spacing: 16

        Text {
            width: parent.width
            text: qsTrId("page_not_found")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 32
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: qsTrId("page_does_not_exist")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 8 }
        LoadingButton {
            objectName: "homeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("go_back_home")
            height: 44
            onClicked: Router.goNamed("home")
        }
    }
}
