// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The place-picking dialog: search, typed coordinates or a tap; "Save" hands back the point,
// any other way of closing hands back nothing. Its texts are fixed English ones.
Popup {
    id: dialog
    objectName: "searchMapDialog"

    // The page of the form: it keeps the open dialog while the form is built again.
    property RoutePage routePage: null

    signal saved(double latitude, double longitude)

    function openAt(hasStart, latitude, longitude) {
        open()
        searchModel.open(hasStart, latitude, longitude)
    }

    // Open on this page when the form was built again (a switch of layout): open again as it
    // was. The page may be given only once the form is made.
    function resumeIfKept() {
        if (searchModel.resume())
            open()
    }
    Component.onCompleted: Qt.callLater(dialog.resumeIfKept)
    onRoutePageChanged: Qt.callLater(dialog.resumeIfKept)
    onClosed: searchModel.closed()

    parent: T.Overlay.overlay
    modal: true
    anchors.centerIn: parent
    margins: 16
    width: parent ? Math.min(parent.width - 32, parent.width * 0.9 + 32) : 400
    height: parent ? Math.min(parent.height - 32, parent.height * 0.7 + 32) : 400
    padding: 16
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
    background: Rectangle { radius: 16; color: "white" }
    // The keyboard starts in the place search.
    onOpened: searchField.forceActiveFocus()

    SearchMapDialogModel {
        id: searchModel
        routePage: dialog.routePage
        onMoveCamera: (lat, lon, zoom) => map.moveTo(lat, lon, zoom)
        onTextsWritten: {
            latitudeField.text = searchModel.latitudeText
            longitudeField.text = searchModel.longitudeText
        }
    }

    contentItem: ColumnLayout {
        // The overlay the dialog lives in is outside the page's mirroring.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 8
        Text {
            textFormat: Text.PlainText
            objectName: "searchMapAddress"
            Layout.fillWidth: true
            text: searchModel.addressLine
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: Theme.secondary
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            CoordinateField {
                id: latitudeField
                objectName: "searchMapLatitude"
                label: "Latitude"
                onTextEdited: searchModel.fieldsEdited(latitudeField.text, longitudeField.text)
            }
            CoordinateField {
                id: longitudeField
                objectName: "searchMapLongitude"
                label: "Longitude"
                onTextEdited: searchModel.fieldsEdited(latitudeField.text, longitudeField.text)
            }
        }
        TileMap {
            id: map
            objectName: "searchMapMap"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            tileServer: searchModel.tileServer
            onTapped: (lat, lon) => searchModel.mapTapped(lat, lon)
            onReadyChanged: if (ready) map.moveTo(searchModel.latitude, searchModel.longitude, map.zoom)

            MapIcon {
                // Its shape ignores the map's clip under the software renderer: a layer cuts it.
                layer.enabled: GraphicsInfo.api === GraphicsInfo.Software
                // Follows the camera as well as the point.
                readonly property point at: map.ready
                    ? (map.zoom, map.centerLatitude, map.centerLongitude, map.width, map.height,
                       map.coordinateToPoint(searchModel.latitude, searchModel.longitude))
                    : Qt.point(-100, -100)
                x: at.x - 20
                y: at.y - 35
                size: 40
                color: Theme.danger
                path: "M12 2C8.1 2 5 5.1 5 9c0 5.2 7 13 7 13s7-7.8 7-13c0-3.9-3.1-7-7-7zm0 9.5c-1.4 0-2.5-1.1-2.5-2.5S10.6 6.5 12 6.5s2.5 1.1 2.5 2.5-1.1 2.5-2.5 2.5z"
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                height: 44
                radius: 10
                color: "white"
                border.color: Theme.shadow13
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 4
                    TextField {
                        id: searchField
                        objectName: "searchMapQuery"
                        Layout.fillWidth: true
                        placeholderText: "Search..."
                        text: searchModel.query
                        onTextEdited: searchModel.query = text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        background: null
                        onAccepted: searchModel.searchLocation(text)
                    }
                    Rectangle {
                        width: 36; height: 36; radius: 18
                        color: searchHover.hovered ? Theme.panelHover : "transparent"
                        MapIcon {
                            anchors.centerIn: parent
                            size: 22
                            color: Theme.primary
                            path: "M15.5 14h-.79l-.28-.27A6.47 6.47 0 0016 9.5 6.5 6.5 0 109.5 16c1.61 0 3.09-.59 4.23-1.57l.27.28v.79l5 4.99L20.49 19l-4.99-5zm-6 0C7.01 14 5 11.99 5 9.5S7.01 5 9.5 5 14 7.01 14 9.5 11.99 14 9.5 14z"
                        }
                        HoverHandler { id: searchHover; cursorShape: Qt.PointingHandCursor }
                        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: searchModel.searchLocation(searchField.text) }
                    }
                }
            }
            Column {
                anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                spacing: 6
                Repeater {
                    model: [1, -1]
                    Rectangle {
                        id: zoomButton
                        required property int modelData
                        width: 34; height: 34; radius: 8
                        color: "white"
                        border.color: Theme.shadow13
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: zoomButton.modelData > 0 ? "+" : "\u2212"
                            font.pixelSize: 20
                            color: Theme.secondary
                        }
                        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: map.moveTo(map.centerLatitude, map.centerLongitude, map.zoom + zoomButton.modelData) }
                    }
                }
            }
        }
        FormButton {
            objectName: "searchMapSave"
            Layout.alignment: Qt.AlignRight
            text: "Save"
            onClicked: {
                const r = searchModel.result()
                dialog.close()
                dialog.saved(r.lat, r.lon)
            }
        }
    }
}
