// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The place of a mission or a pin on a details screen: a map picture with a label; a tap
// opens a live map of the place. The place is taken once, when the card is made.
Item {
    id: card

    property string picture: "content/images/mapone.png"
    property string label: ""
    property real latitude: 0
    property real longitude: 0
    property string tileServer: ""

    readonly property real _centerLatitude: _center[0]
    readonly property real _centerLongitude: _center[1]
    property var _center: [0, 0]
    Component.onCompleted: _center = [latitude, longitude]

    implicitWidth: 250
    implicitHeight: 100

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        radius: 12
        color: Theme.shadow13
    }

    // The picture, cut to the card's round corners.
    Item {
        id: face
        anchors.fill: parent
        anchors.bottomMargin: 2

        Rectangle { anchors.fill: parent; radius: 12; color: Theme.mapPlaceholder }
        RoundedPicture {
            objectName: "missionMapCardPicture"
            anchors.fill: parent
            source: card.picture ? AppAssets.url(card.picture) : ""
            radius: 12
        }
    }

    Rectangle {
        anchors.centerIn: face
        visible: card.label.length > 0
        width: labelText.implicitWidth + 16
        height: labelText.implicitHeight + 6
        radius: height / 2
        color: Theme.white85
        Text {
            id: labelText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: card.label
            font.pixelSize: 10
            font.bold: true
            color: Theme.textTitle
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: dialog.open() }

    LocationMapDialog {
        id: dialog
        objectName: "missionMapDialog"
        latitude: card._centerLatitude
        longitude: card._centerLongitude
        tileServer: card.tileServer
        compact: true
    }
}
