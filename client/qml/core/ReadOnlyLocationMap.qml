// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import "MissionIcons.js" as MissionIcons
import Tasklora.Core

// A map of one place that can be looked around but not changed: it starts on the place at
// zoom 15 with a red marker there, and its zoom buttons bring the place back to the centre.
// The compact form (the map card's dialog) closes on a tap on the map and has small grey
// buttons; the full form (a request's location) has a close button and white buttons.
Item {
    id: root

    property real latitude: 0
    property real longitude: 0
    property string tileServer: ""
    property bool compact: false
    readonly property alias zoom: map.zoom
    readonly property alias centerLatitude: map.centerLatitude
    readonly property alias centerLongitude: map.centerLongitude

    signal closeRequested()

    function zoomBy(step) { map.moveTo(root.latitude, root.longitude, map.zoom + step) }

    TileMap {
        id: map
        objectName: "readOnlyMap"
        anchors.fill: parent
        tileServer: root.tileServer
        backgroundColor: Theme.mapBackground
        Component.onCompleted: moveTo(root.latitude, root.longitude, 15)
        onTapped: if (root.compact) root.closeRequested()

        MapItemAnchor {
            latitude: root.latitude
            longitude: root.longitude
            anchorX: 0.5
            anchorY: 0.5
            width: 40
            height: 40
            MapIcon {
                anchors.fill: parent
                size: 40
                color: Theme.pinMission
                path: MissionIcons.path("location")
            }
        }
    }

    Rectangle {
        objectName: "readOnlyMapClose"
        visible: !root.compact
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: 36
        height: 36
        radius: 18
        color: "white"
        border.color: Theme.shadow13
        MapIcon {
            anchors.centerIn: parent
            size: 20
            color: Theme.iconDark
            path: MissionIcons.path("close")
        }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.closeRequested() }
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: root.compact ? 1 : 4

        Repeater {
            model: [{ "icon": "add", "step": 1, "name": "zoomIn" }, { "icon": "remove", "step": -1, "name": "zoomOut" }]
            delegate: Rectangle {
                id: zoomButton
                required property var modelData
                objectName: "readOnlyMap_" + modelData.name
                width: root.compact ? 26 : 32
                height: width
                radius: root.compact ? 2 : 4
                color: root.compact ? Theme.mapButtonFill : "white"
                border.color: root.compact ? Theme.textMidGrey : Theme.mapButtonBorder
                MapIcon {
                    anchors.centerIn: parent
                    size: root.compact ? 22 : 20
                    color: root.compact ? Theme.smallButtonIcon : "black"
                    path: MissionIcons.path(zoomButton.modelData.icon)
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.zoomBy(zoomButton.modelData.step) }
            }
        }
    }
}
