// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core

// A pack on the desktop purchase page: title, coins, price and a select button; the popular
// pack carries the best-value badge.
Item {
    id: card

    property string packTitle: ""
    property int packPrice: 0
    property int packCoins: 0
    // The price with its currency, as the page model writes it.
    property string packPriceText: ""
    property bool best: false
    property bool chosen: false

    signal picked()

    implicitWidth: 300
    implicitHeight: body.implicitHeight + 48

    // A soft glow of the primary colour around the chosen card.
    Repeater {
        model: card.chosen ? 3 : 0
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1) * 4
            radius: 14 + (index + 1) * 4
            color: Theme.withAlpha(Theme.primary, 0.15 / (index + 1.5))
        }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 14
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

    Rectangle {
        visible: card.best
        anchors.top: parent.top
        anchors.topMargin: -12
        anchors.horizontalCenter: parent.horizontalCenter
        height: 24
        width: badge.implicitWidth + 24
        radius: height / 2
        color: Theme.primary
        Text {
            id: badge
            anchors.centerIn: parent
            text: qsTrId("generic_Best_Value")
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.bold: true
            color: "white"
        }
    }

    Column {
        id: body
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 10

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.packTitle
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
            color: Theme.textStrong
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: LocalizationService.number(card.packCoins)
            font.family: Theme.fontFamily
            font.pixelSize: 28
            font.bold: true
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            topPadding: -8
            text: qsTrId("generic_coins")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textMuted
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
        Button {
            id: select
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("generic_Select_Plan")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            hoverEnabled: true
            leftPadding: 18
            rightPadding: 18
            onClicked: card.picked()
            contentItem: Text {
                textFormat: Text.PlainText
                text: select.text
                font: select.font
                color: Theme.primary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 38
                radius: 8
                color: select.hovered ? Theme.withAlpha(Theme.primary, 0.08) : "transparent"
                border.width: 1
                border.color: Theme.primary
            }
        }
    }
}
