// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// Placeholder of a picture that could not be loaded: a light grey box with an
// error icon. Without a size of its own it is as large as the icon.
Rectangle {
    id: root

    property real iconSize: 24

    implicitWidth: iconSize
    implicitHeight: iconSize
    radius: 8
    color: Theme.imageErrorBackground

    Icon {
        anchors.centerIn: parent
        name: "error"
        size: Math.min(root.iconSize, Math.max(12, Math.min(root.width, root.height) * 0.5))
        color: Theme.textMidGrey
    }
}
