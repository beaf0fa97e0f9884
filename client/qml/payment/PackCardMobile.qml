// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// A pack on the mobile purchase page: a card with title, coins and price; a tap selects it.
Item {
    id: card

    property string packTitle: ""
    property int packPrice: 0
    property int packCoins: 0
    // The price with its currency, as the page model writes it.
    property string packPriceText: ""
    property bool chosen: false

    signal picked()

    implicitWidth: 360
    implicitHeight: body.implicitHeight + 32

    // Elevation: a deeper shadow under the chosen card.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: card.chosen ? 6 : 2
        anchors.bottomMargin: card.chosen ? -6 : -2
        radius: 12
        color: Qt.rgba(0, 0, 0, card.chosen ? 0.14 : 0.08)
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "white"
        border.width: 2
        border.color: card.chosen ? Theme.primary : Theme.borderLight
        Behavior on border.color { ColorAnimation { duration: Theme.animationMs } }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.picked()
    }

    Column {
        id: body
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 6

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.packTitle
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            color: Theme.secondaryContainer
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: LocalizationService.number(card.packCoins) + " Coins"
            font.family: Theme.fontFamily
            font.pixelSize: 15
            color: Theme.textStrong
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.packPriceText
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            color: Theme.textStrong
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
