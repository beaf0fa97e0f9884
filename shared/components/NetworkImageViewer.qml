// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A picture stored by the back end, fetched with the bearer token through the
// "tasklora-auth" image provider. Without a size it takes the picture's own; with one it is
// decoded no larger than needed to cover it.
// Any failure shows the grey error box; nothing is shown while loading.
Item {
    id: root

    property string path: ""
    property int fillMode: Image.PreserveAspectCrop
    readonly property int status: image.status

    implicitWidth: image.status === Image.Error ? errorBox.implicitWidth : image.implicitWidth
    implicitHeight: image.status === Image.Error ? errorBox.implicitHeight : image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        cache: true
        smooth: true
        mipmap: true
        fillMode: root.fillMode
        // Decoded at the size shown, in steps so that a resize does not reload at every pixel:
        // a picture of many pixels never lands whole in memory.
        sourceSize: root.width > 0 && root.height > 0
            ? Qt.size(Math.ceil(root.width * Screen.devicePixelRatio / 64) * 64,
                      Math.ceil(root.height * Screen.devicePixelRatio / 64) * 64)
            : undefined
        source: root.path.length > 0 ? "image://tasklora-auth/" + encodeURIComponent(root.path) : ""
        visible: status === Image.Ready
    }

    ImageErrorBox {
        id: errorBox
        anchors.fill: parent
        visible: image.status === Image.Error
    }
}
