// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the session from the running client)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Home

// The mobile home map: full-bleed map at the user's start position and zoom, animated
// mission pins, row cards, the filter sheet under the map controls and the add-mission
// button raised above the bottom bar. Its viewport is saved for the user after each move.
Item {
    id: page

    objectName: "homePageMobile"
    readonly property HomeMapController controller: mapController

    HomeMapController {
        id: mapController
        layout: ResponsiveLayout.Mobile
        popupController: popups
        onNavigateNamed: (name, parameters) => Router.goNamed(name, parameters)
        onNavigateLocation: location => Router.go(location)
    }
    MapPopupController { id: popups }
    InitialMapPositionWatcher { id: start }
    HomeMapPulse {
        id: pulseClock
        active: mapController.hasAnimatedPins && page.visible
    }

    HomeStartState {
        anchors.fill: parent
        watcher: start
    }

    BoundLoader {
        anchors.fill: parent
        active: start.ready
        sourceComponent: Item {
            NearbyPointsMapModel { id: mapModel }
            Binding { target: mapController; property: "mapModel"; value: mapModel }

            NearbyPointsMapMobile {
                id: map
                objectName: "homeMap"
                anchors.fill: parent
                model: mapModel
                markers: mapController.markers
                animatePins: mapController.animatesPins
                pinPulse: pulseClock.progress
                pinPopupBuilder: Component {
                    HomeCardLoader { source: Qt.resolvedUrl("HomePopupCardMobile.qml"); controller: mapController }
                }
                pinPopupController: popups
                tileServer: mapController.tileServer
                geocodingServer: mapController.geocodingServer
                startLatitude: start.latitude
                startLongitude: start.longitude
                startZoom: start.zoom
                startRadius: mapController.startRadius
                topInset: FrameInsets.top
                locationDialogTitle: qsTrId("permission_denied_forever_title")
                locationDialogMessage: qsTrId("permission_denied_forever_message")
                actionButtons: [
                    Item {
                        width: 56
                        height: 56 + 80
                        AddMissionButton {
                            objectName: "addMissionButton"
                            onClicked: mapController.addMission()
                        }
                    }
                ]
                controlsTrailing: Item {
                    width: 70
                    height: 32
                    HomeCategoryButton {
                        objectName: "mobileFilterButton"
                        marked: mapController.filters.typeFilterActive || mapController.filters.categoryFilterActive
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 32
                        onClicked: sheet.open()
                    }
                }
            }
            // Made the first time it is opened.
            LazyPopup {
                id: sheet
                objectName: "mobileFilterSheet"
                host: map
                source: Qt.resolvedUrl("MobileFilterSheet.qml")
                onCreated: popup => popup.filters = Qt.binding(() => mapController.filters)
            }
        }
    }

    // The pins' load: progress, then a failure or a stall with Retry, over the map and beside its
    // control column (70 wide, 8 from the edge; mirrored with the layout), never over the locate
    // button.
    LoadStateLine {
        readonly property real controlsRoom: 78 + 8
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: Math.max(8, (parent.width - controlsRoom - width) / 2)
        width: Math.min(parent.width - controlsRoom - 16, 380)
        card: true
        watch: mapController.loadWatch
        retryName: "homeMapRetryButton"
    }
}
