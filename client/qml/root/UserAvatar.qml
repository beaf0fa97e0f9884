// SPDX-License-Identifier: MIT
import QtQuick
import Qt5Compat.GraphicalEffects
import Tasklora.Shared

// A round picture of the user: the photo at the back end through the authenticated image
// view, or the default picture without a photo.
Item {
    id: avatar

    property string photoPath: ""
    property url fallback: "qrc:/content/images/defaul_profile_picture.png"
    property color backgroundColor: "#FFF1F2F4"

    // Drawn through its own layer, clipped to the circle: a picture that arrives later is
    // drawn too (a hidden source item would not tell the mask that it changed).
    Item {
        id: face
        anchors.fill: parent
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software // else uncut: no shader effects
        layer.effect: OpacityMask { maskSource: mask }

        Rectangle { anchors.fill: parent; color: avatar.backgroundColor }
        NetworkImageViewer {
            objectName: "avatarPhoto"
            anchors.fill: parent
            visible: avatar.photoPath.length > 0
            path: avatar.photoPath
        }
        Image {
            anchors.fill: parent
            visible: avatar.photoPath.length === 0
            source: avatar.fallback
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 96
            smooth: true
            mipmap: true
        }
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: width / 2
        visible: false
    }
}
