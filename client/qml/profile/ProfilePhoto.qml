// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The signed-in user's photo in a circle, or the default picture; a small spinner while a
// change runs; an edit badge at its lower end corner.
Item {
    id: root

    property real diameter: 120
    signal badgeTapped()

    implicitWidth: diameter
    implicitHeight: diameter

    ProfileAccountModel { id: accountModel }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.photoBackground
    }
    UserAvatar {
        anchors.fill: parent
        visible: !accountModel.isLoadingPhotoProfil
        photoPath: accountModel.photoPath
    }
    Spinner {
        anchors.centerIn: parent
        size: 24
        visible: accountModel.isLoadingPhotoProfil
    }

    Rectangle {
        id: badge
        objectName: "photoEditBadge"
        width: Math.max(28, root.diameter * 0.26)
        height: width
        radius: width / 2
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: Theme.primary
        border.color: "white"
        border.width: 2
        ProfileIcon {
            anchors.centerIn: parent
            name: "edit"
            color: "white"
            size: badge.width * 0.55
            strokeWidth: 2
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.badgeTapped()
        }
    }
}
