// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// One 60×60 picture of the work gallery with its delete button, or a spinner while the
// deletion runs.
Item {
    id: tile

    property string path: ""
    property string localUrl: ""
    property bool deleting: false
    signal opened()
    signal deleteTapped()

    width: 60
    height: 60

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.pictureBackground
        clip: true
        NetworkImageViewer {
            anchors.fill: parent
            visible: tile.path.length > 0
            path: tile.path
        }
        Image {
            anchors.fill: parent
            visible: tile.localUrl.length > 0
            source: tile.localUrl
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 120
            asynchronous: true
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: tile.opened()
        }
    }
    Rectangle {
        width: 22
        height: 22
        radius: 11
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        color: Qt.rgba(0, 0, 0, 0.6)
        ProfileIcon {
            anchors.centerIn: parent
            visible: !tile.deleting
            name: "close"
            color: "white"
            size: 14
            strokeWidth: 2.2
        }
        Spinner {
            anchors.centerIn: parent
            visible: tile.deleting
            size: 14
        }
        MouseArea {
            anchors.fill: parent
            enabled: !tile.deleting
            onClicked: tile.deleteTapped()
        }
    }
}
