// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// A user's photo clipped to a circle in a grey disc, or a person icon; an optional white ring
// around it and a check badge at its lower end.
Item {
    id: photo

    property string path: ""
    property real diameter: 60
    property bool ring: false
    property bool badge: false

    implicitWidth: diameter + (ring ? 8 : 0)
    implicitHeight: implicitWidth

    Rectangle {
        anchors.fill: parent
        visible: photo.ring
        radius: width / 2
        color: "white"
        border.color: Theme.shadow8
    }
    Item {
        id: disc
        anchors.centerIn: parent
        width: photo.diameter
        height: photo.diameter

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.avatarPlaceholder }
        NavIcon {
            anchors.centerIn: parent
            visible: photo.path.length === 0
            name: "person"
            size: photo.diameter / 2
            color: Theme.avatarPlaceholderIcon
        }
        // The photo comes cut to the circle.
        RoundedPicture {
            objectName: "profilePhotoPicture"
            anchors.fill: parent
            visible: photo.path.length > 0
            path: photo.path
            radius: width / 2
        }
    }
    Rectangle {
        visible: photo.badge
        objectName: "verifiedBadge"
        width: 20
        height: 20
        radius: 10
        anchors.right: disc.right
        anchors.bottom: disc.bottom
        anchors.rightMargin: -2
        anchors.bottomMargin: -2
        color: Theme.primary
        border.color: "white"
        border.width: 2
        Icon { anchors.centerIn: parent; name: "check"; size: 12; strokeWidth: 3; color: "white" }
    }
}
