// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "HomeIcons.js" as HomeIcons

// One marker of the home map: the animated mission pin, driven by the map's one shared
// animation (`pulse`), or a still pin in its type's colour and icon.
Item {
    id: root

    property var point: null
    property real pulse: 0

    implicitWidth: pin.item ? pin.item.implicitWidth : 0
    implicitHeight: pin.item ? pin.item.implicitHeight : 0

    Loader {
        id: pin
        sourceComponent: root.point && root.point.animated ? animatedPin : stillPin
    }

    Component {
        id: animatedPin
        MissionMapPinIcon {
            selfAnimated: false
            progress: root.pulse
            color: "#FFF44336"
        }
    }

    Component {
        id: stillPin
        MapPinIcon {
            color: root.point ? root.point.color : "#FFF44336"
            icon: HomeIcons.path(root.point ? root.point.icon : "build")
        }
    }
}
