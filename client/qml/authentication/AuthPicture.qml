// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core
import Tasklora.Shared

// A picture of the application's assets; when it cannot be loaded, a person icon.
Item {
    id: root

    property string asset: ""
    property real fallbackSize: 80

    implicitWidth: 100
    implicitHeight: 100

    Image {
        id: picture
        anchors.fill: parent
        source: root.asset.length > 0 ? AppAssets.url(root.asset) : ""
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width * 2
        asynchronous: true
        visible: status === Image.Ready
    }

    Rectangle {
        visible: picture.status === Image.Error || picture.status === Image.Null
        anchors.centerIn: parent
        width: root.fallbackSize
        height: root.fallbackSize
        radius: width / 2
        color: Qt.rgba(0, 0.72, 0.83, 0.10)
        AuthIcon {
            anchors.centerIn: parent
            name: "person"
            size: root.fallbackSize * 0.7
            color: Theme.primary
        }
    }
}
