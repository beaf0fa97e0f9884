// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the session from the running client)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Tour
import Tasklora.Core
import Tasklora.Home

// The desktop home map: the nearby-points map with the mission pins (animated) and the
// other pins, their cards, the place search with the category filter, the pin-type chip and
// the add-mission button. It starts at the fixed default centre; the user's start position
// is still resolved (permission, fix, saved view) as on the other layouts.
Item {
    id: page

    objectName: "homePageDesktop"
    readonly property HomeMapController controller: mapController
    // A child route's page lies over the map (HomeMapViewPage).
    property bool overlaid: false

    HomeMapController {
        id: mapController
        layout: ResponsiveLayout.Desktop
        mapModel: mapModel
        popupController: popups
        onNavigateNamed: (name, parameters) => Router.goNamed(name, parameters)
        onNavigateLocation: location => Router.go(location)
    }
    MapPopupController { id: popups }
    NearbyPointsMapModel { id: mapModel }
    InitialMapPositionWatcher {}
    HomeMapPulse {
        id: pinPulse
        active: mapController.hasAnimatedPins && page.visible
    }

    NearbyPointsMap {
        id: map
        objectName: "homeMap"
        anchors.fill: parent
        model: mapModel
        markers: mapController.markers
        animatePins: mapController.animatesPins
        pinPulse: pinPulse.progress
        pinPopupBuilder: Component {
            HomeCardLoader { source: Qt.resolvedUrl("HomePopupCard.qml"); controller: mapController }
        }
        pinPopupController: popups
        tileServer: mapController.tileServer
        geocodingServer: mapController.geocodingServer
        startLatitude: mapController.desktopStartLatitude
        startLongitude: mapController.desktopStartLongitude
        startRadius: mapController.startRadius
        locationDialogTitle: qsTrId("permission_denied_forever_title")
        locationDialogMessage: qsTrId("permission_denied_forever_message")
        searchHint: qsTrId("generic_Search_Location")
        actionButtons: [
            AddMissionButton {
                id: addButton
                objectName: "addMissionButton"
                visible: !page.overlaid
                onClicked: mapController.addMission()
            }
        ]
        searchBarTrailing: HomeCategoryButton {
            id: categoryButton
            objectName: "categoryFilterButton"
            marked: mapController.filters.categoryFilterActive
            onClicked: categoryPopup.made()?.openAt()
        }
        bottomLeftOverlay: HomeFilterChip {
            id: typeChip
            objectName: "pinTypeChip"
            marked: mapController.filters.typeFilterActive
            onClicked: typePopup.made()?.openAt()
        }
    }

    // The filters are made the first time they open: most visits never filter.
    LazyPopup {
        id: typePopup
        objectName: "pinTypeFilter"
        host: page
        source: Qt.resolvedUrl("PinTypeFilterPopup.qml")
        properties: ({ filters: mapController.filters, anchorItem: typeChip })
    }
    LazyPopup {
        id: categoryPopup
        objectName: "categoryFilter"
        host: page
        source: Qt.resolvedUrl("CategoryFilterPopup.qml")
        properties: ({ filters: mapController.filters, anchorItem: categoryButton, desktop: true })
    }

    HomeTourAnchors {
        map: map
        addMission: addButton
    }

    // The pins' load: progress, then a failure or a stall with Retry, over the map.
    LoadStateLine {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 380)
        card: true
        watch: mapController.loadWatch
        retryName: "homeMapRetryButton"
    }
}
