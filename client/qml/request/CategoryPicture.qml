// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The category's mark on a request card (the category pictures are not shipped).
Rectangle {
    id: root

    property real size: 60

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: "#1A00B8D4"
    Icon { anchors.centerIn: parent; name: "tools"; size: root.size * 0.5; color: "#FF00B8D4" }
}
