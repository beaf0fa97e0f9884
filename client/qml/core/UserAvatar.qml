// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A round picture of the user: the photo at the back end through the authenticated image
// view, or the default picture without a photo.
Item {
    id: avatar

    property string photoPath: ""
    property url fallback: "qrc:/content/images/defaul_profile_picture.png"
    property color backgroundColor: Theme.pictureBackground

    // The pictures come cut to the circle.
    Rectangle { anchors.fill: parent; radius: width / 2; color: avatar.backgroundColor }
    RoundedPicture {
        objectName: "avatarPhoto"
        anchors.fill: parent
        visible: avatar.photoPath.length > 0
        path: avatar.photoPath
        radius: width / 2
    }
    RoundedPicture {
        anchors.fill: parent
        visible: avatar.photoPath.length === 0
        source: avatar.fallback
        radius: width / 2
    }
}
