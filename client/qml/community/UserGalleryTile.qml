// SPDX-License-Identifier: MIT
import QtQuick
import Qt5Compat.GraphicalEffects
import Tasklora.Shared

// One work-gallery picture: cover-filled, corners 8.
Item {
    id: tile

    property string path: ""

    Rectangle { anchors.fill: parent; radius: 8; color: "#FFF1F2F4" }
    NetworkImageViewer {
        id: picture
        anchors.fill: parent
        visible: GraphicsInfo.api === GraphicsInfo.Software // shown uncut where the mask cannot draw
        path: tile.path
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle { id: mask; anchors.fill: parent; radius: 8; visible: false }
    OpacityMask { anchors.fill: parent; source: picture; maskSource: mask }
}
