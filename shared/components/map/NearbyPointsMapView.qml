// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs its model from the map that holds it)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// The map and its layers shared by the desktop and the phone maps: tiles, the current
// position, the radius circle, and clustered markers with popups.
TileMap {
    id: map
    required property NearbyPointsMapModel model
    property MapMarkerModel markers: null
    // Off, every marker is a still pin.
    property bool animatePins: true
    // Where the animated pins are in their pulse (0 to 1), from one animation for the map.
    property real pinPulse: 0
    property Component pinPopupBuilder: null
    property MapPopupController popupController: null
    property real locationDotSize: 15
    property color accuracyColor: "transparent"
    readonly property alias circleLayer: circle
    // The part of the map no control covers, where a popup card may stand.
    property alias popupArea: markerLayer.popupArea

    MapCircle {
        id: circle
        latitude: map.model.searchLatitude
        longitude: map.model.searchLongitude
        radiusMeters: map.model.radius
        color: Qt.rgba(0, 0xB8 / 255, 0xD4 / 255, 0.15)
        borderColor: Theme.primary
        borderWidth: 2
    }

    MapItemAnchor {
        visible: map.model.showLocationLayer && map.model.userPosition.hasPosition
        latitude: map.model.userPosition.latitude
        longitude: map.model.userPosition.longitude
        anchorX: 0.5
        anchorY: 0.5
        width: dot.width
        height: dot.height
        LocationDot {
            id: dot
            dotSize: map.locationDotSize
            heading: map.model.userPosition.heading
            accuracyColor: map.accuracyColor
        }
    }

    // Every pin and cluster is drawn by the layer itself; taps on them come back as signals.
    MapMarkerLayer {
        id: markerLayer
        model: map.markers
        animate: map.animatePins
        pulse: map.pinPulse
        clusterColor: Theme.accent
        popupController: map.popupController
        onMarkerTapped: index => map.model.markerTapped(index)
        onClusterTapped: clusterIndex => map.model.clusterTapped(markerLayer.clusterBounds(clusterIndex))
        popupDelegate: MapPopupCard {
            content: map.pinPopupBuilder
        }
    }
}
