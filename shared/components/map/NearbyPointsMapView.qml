// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs its model from the map that holds it)
import QtQuick
import Tasklora.Shared
import "MapIcons.js" as MapIcons

// The map and its layers shared by the desktop and the phone maps: tiles, the current
// position, the radius circle, and clustered markers with popups.
TileMap {
    id: map
    required property NearbyPointsMapModel model
    property var allPinsList: []
    property var pinLocationOf: function (point) { return point }
    property var pinColorOf: function (point) { return "red" }
    property var pinStyle: null
    property Component pinBuilder: null
    property Component pinPopupBuilder: null
    property MapPopupController popupController: null
    property real locationDotSize: 15
    property color accuracyColor: "transparent"
    readonly property alias circleLayer: circle
    // The part of the map no control covers, where a popup card may stand.
    property alias popupArea: markers.popupArea

    MapCircle {
        id: circle
        latitude: map.model.searchLatitude
        longitude: map.model.searchLongitude
        radiusMeters: map.model.radius
        color: Qt.rgba(0, 0xB8 / 255, 0xD4 / 255, 0.15)
        borderColor: "#FF00B8D4"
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

    MapMarkerLayer {
        id: markers
        points: map.allPinsList
        locations: map.allPinsList.map(p => map.pinLocationOf(p))
        popupController: map.popupController
        delegate: Item {
            id: marker
            property int index: -1
            property var point
            Loader {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: map.pinBuilder ? map.pinBuilder : defaultPin
                // A marker is reused for another point (see MapMarkerLayer): the pin follows.
                onLoaded: if (item.hasOwnProperty("point")) item.point = Qt.binding(() => marker.point)
            }
            Component {
                id: defaultPin
                MapPinIcon {
                    readonly property var style: map.pinStyle ? map.pinStyle(marker.point) : null
                    color: style && style.color ? style.color : map.pinColorOf(marker.point)
                    icon: style && style.icon ? style.icon : MapIcons.locationPin
                }
            }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: map.model.markerTapped(marker.index) }
        }
        clusterDelegate: MapClusterMarker {
            id: cluster
            property int clusterIndex: -1
            onTapped: map.model.clusterTapped(markers.clusterBounds(cluster.clusterIndex))
        }
        popupDelegate: MapPopupCard {
            property int index: -1
            content: map.pinPopupBuilder
        }
    }
}
