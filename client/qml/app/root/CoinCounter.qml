// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Tour

// The coin picture with the free-plus-paid total; a tap only shows the touch feedback.
Item {
    id: counter

    property string coinsText: "0"
    property string tourKey: ""
    property real boxSize: 40
    property real coinSize: 24
    property bool outlinedBadge: false

    implicitWidth: boxSize
    implicitHeight: boxSize
    TourTarget.key: tourKey

    Rectangle {
        id: feedback
        anchors.fill: parent
        radius: width / 2
        color: area.pressed ? Theme.withAlpha(Theme.primary, 0.16)
             : area.containsMouse ? Theme.withAlpha(Theme.primary, 0.08) : "transparent"
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Image {
        anchors.centerIn: parent
        width: counter.coinSize
        height: counter.coinSize
        source: "qrc:/content/images/coin.png"
        sourceSize.width: 64
        smooth: true
        mipmap: true
    }
    CountBadge {
        text: counter.coinsText
        outlined: counter.outlinedBadge
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -6
        anchors.topMargin: -2
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
    }
}
