// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "MapIcons.js" as MapIcons

// The nearby-points map of the desktop and tablet home pages. Its decisions live in
// `model` (NearbyPointsMapModel), which the owner may hand in with its hooks set.
Item {
    id: root
    property NearbyPointsMapModel model: NearbyPointsMapModel {}
    property MapMarkerModel markers: null
    property bool animatePins: true
    property real pinPulse: 0
    property Component pinPopupBuilder: null
    property MapPopupController pinPopupController: MapPopupController {}
    property alias tileServer: map.tileServer
    property string geocodingServer
    property real startLatitude: 36.78287
    property real startLongitude: 3.06879
    property real startRadius: 10000
    property string locationDialogTitle
    property string locationDialogMessage
    property string searchHint
    property list<Item> actionButtons
    property Item searchBarTrailing: null
    property Item bottomLeftOverlay: null
    // Anchors for the guided tour.
    readonly property Item mapTourTarget: map.circleLayer
    readonly property Item searchTourTarget: searchField
    readonly property Item radiusTourTarget: sliderBox
    readonly property Item controlsTourTarget: controlsGap
    // The whole search bar, which the tour's cards leave uncovered.
    readonly property Item searchBarTourArea: searchBar

    readonly property color accent: Theme.accent

    // A pin's card, opened by a click on the map, brings the keyboard to the map, where Escape
    // closes it; other keys go on as before.
    Connections {
        target: root.pinPopupController
        function onOpenIndexChanged() {
            if (root.pinPopupController.openIndex >= 0 && !root.activeFocus)
                root.forceActiveFocus(Qt.MouseFocusReason)
        }
    }
    Keys.onEscapePressed: event => {
        if (root.pinPopupController.openIndex >= 0)
            root.pinPopupController.hideAllPopups()
        else
            event.accepted = false
    }

    NearbyPointsMapView {
        id: map
        anchors.fill: parent
        anchors.margins: 16
        model: root.model
        markers: root.markers
        animatePins: root.animatePins
        pinPulse: root.pinPulse
        pinPopupBuilder: root.pinPopupBuilder
        popupController: root.pinPopupController
        backgroundColor: Theme.mapBackground
        // Below the search bar and beside the control column (on either side when mirrored).
        popupArea: {
            const top = searchBar.y + searchBar.height + 8 - y
            const columnX = controls.x - x
            const onRight = controls.x + controls.width / 2 > root.width / 2
            const left = onRight ? 8 : columnX + controls.width + 8
            const right = onRight ? columnX - 8 : width - 8
            return Qt.rect(left, top, Math.max(0, right - left), Math.max(0, height - top - 8))
        }
    }

    // Anchored, so that a right-to-left layout puts it at the right edge.
    Rectangle {
        id: searchBar
        anchors.left: parent.left
        anchors.leftMargin: 20
        y: 40
        width: 350
        height: 50
        radius: 6
        color: "white"
        border.color: Theme.shadow13
        Row {
            anchors.fill: parent
            MapSearchField {
                id: searchField
                width: parent.width - 50 - trailing.width
                height: 50
                placeholderText: root.searchHint
                text: root.model.searchText
                onTextEdited: root.model.searchText = text
                onAccepted: root.model.searchLocation(text)
                Rectangle { z: -1; anchors.fill: parent; color: "white"; radius: 6 }
            }
            Item {
                id: trailing
                width: childrenRect.width
                height: 50
                children: root.searchBarTrailing ? [root.searchBarTrailing] : []
            }
            Rectangle {
                width: 50
                height: 50
                radius: 6
                color: root.accent
                MapIcon { anchors.centerIn: parent; size: 24; color: "white"; path: MapIcons.search }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.model.searchLocation(searchField.text) }
            }
        }
    }

    Column {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Item {
            id: sliderBox
            width: 70
            height: 300
            VerticalSliderWithLabel {
                anchors.fill: parent
                divisions: 6
                initialValue: root.startRadius
                onChanged: value => root.model.setRadiusFromSlider(value)
            }
        }
        Item { id: controlsGap; width: 70; height: 4 }
        Repeater {
            model: [{ icon: MapIcons.add, up: true }, { icon: MapIcons.remove, up: false }]
            Item {
                required property var modelData
                width: 70
                height: 28
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 28; height: 28
                    color: Theme.mapButtonFill
                    border.color: Theme.textMidGrey
                    MapIcon { anchors.centerIn: parent; size: 20; color: Theme.smallButtonIcon; path: parent.parent.modelData.icon }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: parent.parent.modelData.up ? root.model.zoomIn() : root.model.zoomOut()
                    }
                }
            }
        }
        Item { width: 70; height: 4 }
        Item {
            width: 70
            height: 32
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32; height: 32; radius: 6
                color: "white"
                border.color: Theme.textMidGrey
                MapIcon {
                    anchors.centerIn: parent
                    size: 20
                    color: root.model.locationGranted ? Theme.locationBlue : Theme.textMidGrey
                    path: MapIcons.myLocation
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.model.handleLocationButton() }
            }
        }
    }

    Row {
        visible: root.actionButtons.length > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        spacing: 10
        rightPadding: 10
        children: root.actionButtons
    }

    // Anchored rather than placed, so that a right-to-left layout mirrors it away from the
    // action buttons.
    Item {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: childrenRect.width
        height: childrenRect.height
        children: root.bottomLeftOverlay ? [root.bottomLeftOverlay] : []
    }

    // Made the first time the map has something to say.
    LazyPopup {
        id: dialog
        host: root
        source: Qt.resolvedUrl("LocationDialog.qml")
    }
    Connections {
        target: root.model
        function onDialogRequested(title, message) {
            const shown = dialog.made()
            if (!shown)
                return
            shown.title = title
            shown.message = message
            shown.open()
        }
    }

    Component.onCompleted: {
        model.mobile = false
        model.map = map
        model.popupController = root.pinPopupController
        model.startLatitude = root.startLatitude
        model.startLongitude = root.startLongitude
        model.startRadius = root.startRadius
        model.locationDialogTitle = root.locationDialogTitle
        model.locationDialogMessage = root.locationDialogMessage
        if (root.geocodingServer.length > 0)
            model.geocodingServer = root.geocodingServer
        model.start()
    }
}
