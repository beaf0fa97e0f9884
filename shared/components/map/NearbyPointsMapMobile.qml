// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "MapIcons.js" as MapIcons

// The nearby-points map of the phone layout: full-bleed map, a control column at the
// right with the search toggle, and a search bar that the toggle opens and closes.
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
    property real startZoom: 11
    property real startRadius: 10000
    property string locationDialogTitle
    property string locationDialogMessage
    property list<Item> actionButtons
    // What the page's own header covers at the top: the search bar opens below it.
    property real topInset: 0
    property Item controlsTrailing: null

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
        model: root.model
        markers: root.markers
        animatePins: root.animatePins
        pinPulse: root.pinPulse
        pinPopupBuilder: root.pinPopupBuilder
        popupController: root.pinPopupController
        locationDotSize: 20
        accuracyColor: Theme.locationAccuracy
        backgroundColor: Theme.mapBackground
        // Below the open search bar and beside the control column (on either side when mirrored).
        popupArea: {
            const top = root.model.searchOpen ? searchBar.y + searchBar.height + 8 : 8
            const onRight = controls.x + controls.width / 2 > root.width / 2
            const left = onRight ? 8 : controls.x + controls.width + 4
            const right = onRight ? controls.x - 4 : width - 8
            return Qt.rect(left, top, Math.max(0, right - left), Math.max(0, height - top - 8))
        }
    }

    Column {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Item {
            width: 70
            height: 200
            VerticalSliderWithLabelMobile {
                anchors.fill: parent
                initialValue: root.startRadius
                onChanged: value => root.model.setRadiusFromSlider(value)
            }
        }
        Repeater {
            model: [0, 1]
            Item {
                required property int modelData
                width: 70
                height: 32 + (modelData === 0 ? 6 : 6)
                Rectangle {
                    objectName: parent.modelData === 0 ? "mapLocationButton" : "mapSearchToggle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32; height: 32; radius: 6
                    color: "white"
                    border.color: Theme.textMidGrey
                    MapIcon {
                        anchors.centerIn: parent
                        size: 20
                        color: parent.parent.modelData === 0
                               ? (root.model.locationGranted ? Theme.locationBlue : root.accent) : root.accent
                        path: parent.parent.modelData === 0 ? MapIcons.myLocation
                                                            : (root.model.searchOpen ? MapIcons.close : MapIcons.search)
                    }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: parent.parent.modelData === 0 ? root.model.handleLocationButton()
                                                                : root.model.toggleSearch()
                    }
                }
            }
        }
        Item {
            width: 70
            height: childrenRect.height
            children: root.controlsTrailing ? [root.controlsTrailing] : []
        }
    }

    Rectangle {
        id: searchBar
        objectName: "mapSearchBar"
        visible: root.model.searchOpen
        // Anchored, so that a right-to-left layout puts it at the right edge.
        anchors.left: parent.left
        anchors.leftMargin: 20
        y: Math.max(80, root.topInset + 12)
        width: 350
        height: 50
        radius: 6
        color: "white"
        border.color: Theme.shadow13
        Row {
            anchors.fill: parent
            MapSearchField {
                id: searchField
                width: parent.width - 50
                height: 50
                placeholderText: qsTrId("generic_Search_Location")
                text: root.model.searchText
                onTextEdited: root.model.searchText = text
                onAccepted: root.model.searchLocation(text)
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

    Row {
        visible: root.actionButtons.length > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        spacing: 10
        children: root.actionButtons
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
        model.mobile = true
        model.map = map
        model.popupController = root.pinPopupController
        map.moveTo(36.78287, 3.06879, root.startZoom)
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
