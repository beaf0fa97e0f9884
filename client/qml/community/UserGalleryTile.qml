// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// One work-gallery picture: cover-filled, corners 8.
Item {
    id: tile

    property string path: ""

    Rectangle { anchors.fill: parent; radius: 8; color: Theme.pictureBackground }
    RoundedPicture {
        objectName: "userGalleryPicture"
        anchors.fill: parent
        path: tile.path
        radius: 8
    }
}
