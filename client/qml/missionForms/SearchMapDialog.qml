// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Client

// The place-picking dialog: search, typed coordinates or a tap; "Save" hands back the point.
Popup {
    id: dialog

    signal saved(double latitude, double longitude)

    function openAt(hasStart, latitude, longitude) {
        open()
        model.open(hasStart, latitude, longitude)
    }

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Overlay.overlay ? Overlay.overlay.width * 0.9 : 400
    height: Overlay.overlay ? Overlay.overlay.height * 0.7 : 400
    padding: 16
    background: Rectangle { radius: 16; color: "white" }

    SearchMapDialogModel {
        id: model
        onMoveCamera: (lat, lon, zoom) => map.moveTo(lat, lon, zoom)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        Label {
            objectName: "searchMapAddress"
            Layout.fillWidth: true
            text: model.addressLine
            font.bold: true
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: ["Latitude", "Longitude"]
                TextField {
                    required property int index
                    required property string modelData
                    Layout.fillWidth: true
                    placeholderText: modelData
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: RegularExpressionValidator { regularExpression: /^-?\d*(\.\d*)?$/ }
                    text: index === 0 ? model.latitudeText : model.longitudeText
                    onTextEdited: index === 0 ? model.fieldsEdited(text, model.longitudeText)
                                              : model.fieldsEdited(model.latitudeText, text)
                }
            }
        }
        TileMap {
            id: map
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            tileServer: model.tileServer
            onTapped: (lat, lon) => model.mapTapped(lat, lon)

            MapIcon {
                readonly property point at: map.ready ? map.coordinateToPoint(model.latitude, model.longitude)
                                                      : Qt.point(-100, -100)
                x: at.x - 20
                y: at.y - 35
                size: 40
                color: "red"
                path: "M12 2C8.1 2 5 5.1 5 9c0 5.2 7 13 7 13s7-7.8 7-13c0-3.9-3.1-7-7-7zm0 9.5c-1.4 0-2.5-1.1-2.5-2.5S10.6 6.5 12 6.5s2.5 1.1 2.5 2.5-1.1 2.5-2.5 2.5z"
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                height: 44
                radius: 8
                color: "white"
                border.color: "#22000000"
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    TextField {
                        id: searchField
                        Layout.fillWidth: true
                        placeholderText: "Search..."
                        background: null
                        onAccepted: model.searchLocation(text)
                    }
                    ToolButton { text: "\u2315"; onClicked: model.searchLocation(searchField.text) }
                }
            }
            Column {
                anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                spacing: 4
                RoundButton { text: "+"; onClicked: map.moveTo(map.centerLatitude, map.centerLongitude, map.zoom + 1) }
                RoundButton { text: "\u2212"; onClicked: map.moveTo(map.centerLatitude, map.centerLongitude, map.zoom - 1) }
            }
        }
        Button {
            objectName: "searchMapSave"
            Layout.alignment: Qt.AlignRight
            text: "Save"
            onClicked: {
                const r = model.result()
                dialog.close()
                dialog.saved(r.lat, r.lon)
            }
        }
    }
}
