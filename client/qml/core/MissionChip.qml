// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// A rounded light-grey chip with an icon (a vector path or an asset) and a text.
Rectangle {
    id: chip

    property string iconPath: ""
    property string asset: ""
    property color iconColor: Theme.panelIcon
    property string text: ""

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 30
    radius: 15
    color: Theme.chipBackground

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        MapIcon {
            visible: chip.iconPath.length > 0
            anchors.verticalCenter: parent.verticalCenter
            size: 15
            color: chip.iconColor
            path: chip.iconPath
        }
        Image {
            visible: chip.asset.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: chip.asset.length > 0 ? AppAssets.url(chip.asset) : ""
            asynchronous: true
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.panelText
        }
    }
}
