// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The 120 by 60 map card of the add form's place row; a tap starts picking a place.
Rectangle {
    id: card

    property string label: ""
    property bool busy: false
    signal tapped()

    implicitWidth: 120
    implicitHeight: 60
    radius: 10
    clip: true
    color: Theme.primaryPale
    border.color: Theme.primaryTint20

    // A drawn map: streets over a pale ground.
    Canvas {
        anchors.fill: parent
        onPaint: {
            const c = getContext("2d")
            c.reset()
            c.fillStyle = Theme.greenPale
            c.fillRect(0, 0, width, height)
            c.strokeStyle = Theme.surface
            c.lineWidth = 5
            c.beginPath(); c.moveTo(0, height * 0.65); c.lineTo(width, height * 0.35); c.stroke()
            c.beginPath(); c.moveTo(width * 0.3, 0); c.lineTo(width * 0.45, height); c.stroke()
            c.lineWidth = 2
            c.beginPath(); c.moveTo(width * 0.7, 0); c.lineTo(width * 0.85, height); c.stroke()
            c.fillStyle = Theme.mapWater
            c.fillRect(width * 0.72, height * 0.62, width * 0.28, height * 0.38)
        }
    }
    Rectangle { anchors.fill: parent; color: Theme.shadow20; radius: card.radius }
    MapIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        size: 22
        color: Theme.danger
        path: "M12 2C8.1 2 5 5.1 5 9c0 5.2 7 13 7 13s7-7.8 7-13c0-3.9-3.1-7-7-7zm0 9.5c-1.4 0-2.5-1.1-2.5-2.5S10.6 6.5 12 6.5s2.5 1.1 2.5 2.5-1.1 2.5-2.5 2.5z"
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: card.label
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.bold: true
        color: "white"
        // Longer translations ("Appuyez pour sélectionner") shrink to fit instead of being cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
    Spinner { anchors.centerIn: parent; visible: card.busy; size: 20 }
    FocusRing { control: card }
    // Reached with Tab; Space and Enter act as a tap.
    activeFocusOnTab: true
    Keys.onSpacePressed: card.tapped()
    Keys.onReturnPressed: card.tapped()
    Keys.onEnterPressed: card.tapped()
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: card.tapped() }
}
