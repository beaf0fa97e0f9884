// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The dot on a filter button whose filter narrows the map.
Rectangle {
    width: 10
    height: 10
    radius: 5
    color: Theme.accent
    border.color: "white"
    border.width: 2
}
