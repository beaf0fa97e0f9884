// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "HomeIcons.js" as HomeIcons

// One marker of the home map: the animated mission pin, driven by the map's one shared
// animation (`pulse`), or a still pin in its type's colour and icon. One picture each, shared
// by every pin of the same look (see MapPinImage).
MapPinImage {
    id: root

    property var point: null
    property real pulse: 0

    animated: !!(point && point.animated)
    progress: animated ? pulse : 0
    color: animated || !point ? "#FFF44336" : point.color
    icon: HomeIcons.path(animated || !point ? "build" : point.icon)
}
