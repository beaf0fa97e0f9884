// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Tour
import Tasklora.Core

// Publishes the five anchors of the map tour (desktop and tablet), and the search bar its cards
// keep clear, after the first frame; a later home page replaces them, and they drop out when
// this page goes.
QtObject {
    id: anchors

    property Item map: null
    property Item addMission: null
    readonly property var entries: map ? [
        [TourKeys.homeMap, map.mapTourTarget],
        [TourKeys.homeSearch, map.searchTourTarget],
        [TourKeys.homeRadius, map.radiusTourTarget],
        [TourKeys.homeMapControls, map.controlsTourTarget],
        [TourKeys.homeAddMission, addMission],
        [TourKeys.homeSearchBar, map.searchBarTourArea],
    ] : []

    property Timer afterFirstFrame: Timer {
        interval: 0
        running: true
        onTriggered: {
            for (const entry of anchors.entries) {
                if (entry[1])
                    TourTargetRegistry.registerItem(entry[0], entry[1])
            }
        }
    }

    Component.onDestruction: {
        for (const entry of anchors.entries) {
            if (entry[1])
                TourTargetRegistry.unregisterItem(entry[0], entry[1])
        }
    }
}
