// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core

// Pay by CIB card: white, the card's picture beside the label, a primary border while enabled.
Button {
    id: control

    hoverEnabled: true
    leftPadding: 20
    rightPadding: 20
    font.family: Theme.fontFamily
    font.pixelSize: 16
    font.weight: Font.DemiBold

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        opacity: control.enabled ? 1 : 0.5
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Image {
                anchors.verticalCenter: parent.verticalCenter
                height: 30
                width: height * 600 / 380
                source: AppAssets.url("content/images/cib.png")
                sourceSize.height: 60
                fillMode: Image.PreserveAspectFit
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("generic_Pay")
                font: control.font
                color: Theme.primary
            }
        }
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 48
        radius: 8
        color: control.enabled && control.hovered ? Qt.tint("white", Theme.withAlpha(Theme.primary, 0.06)) : "white"
        border.width: 2
        border.color: control.enabled ? Theme.primary : "transparent"
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.08)
        }
    }
}
