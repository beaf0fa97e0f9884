// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "MapIcons.js" as MapIcons

// A still pin: a white head with the icon and a soft shadow, over a small white tail.
MapPinImage {
    color: "red"
    icon: MapIcons.locationPin
}
