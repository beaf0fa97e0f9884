// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Home

// A pin's card on the home map, made from its file (`source`) when the first card opens rather
// than read with the map. The map's popup sets `markerIndex`; the card follows it.
Loader {
    id: card

    property int markerIndex: -1
    property HomeMapController controller: null

    onLoaded: {
        card.item.controller = card.controller
        card.item.itemIndex = Qt.binding(() => card.markerIndex)
    }
}
