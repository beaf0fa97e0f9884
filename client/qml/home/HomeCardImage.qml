// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import "HomeIcons.js" as HomeIcons

// The picture of a marker card: the item's first photo, an asset, or an icon on white; with
// corners of `radius` (only the top ones with `topOnly`).
Item {
    id: root

    property var card: ({})
    property real radius: 0
    property bool topOnly: false

    readonly property bool _photo: root.card.picture === "photo"
    // A cropped photo comes cut to the corners; a whole one stands inside them.
    RoundedPicture {
        anchors.fill: parent
        visible: root._photo && root.card.photoCrop === true
        path: root._photo && root.card.photoCrop === true ? root.card.photoPath : ""
        radius: root.radius
        topOnly: root.topOnly
    }
    NetworkImageViewer {
        anchors.fill: parent
        visible: root._photo && root.card.photoCrop !== true
        path: root._photo && root.card.photoCrop !== true ? root.card.photoPath : ""
        fillMode: Image.PreserveAspectFit
    }

    Image {
        id: asset
        anchors.centerIn: parent
        width: root.card.assetSize || 0
        height: root.card.assetSize || 0
        visible: root.card.picture === "asset" && status === Image.Ready
        source: root.card.picture === "asset" && root.card.assetPath ? AppAssets.url(root.card.assetPath) : ""
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    // An asset that is missing from this installation still shows what the card stands for.
    MapIcon {
        anchors.centerIn: parent
        size: root.card.assetSize || 0
        visible: root.card.picture === "asset" && asset.status === Image.Error
        color: Theme.textMidGrey
        path: HomeIcons.path("build")
    }

    Rectangle {
        anchors.fill: parent
        visible: root.card.picture === "icon"
        radius: root.radius
        color: "white"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.radius
            visible: root.topOnly
            color: "white"
        }
        MapIcon {
            anchors.centerIn: parent
            size: 35
            color: root.card.iconName === "build" ? Theme.cardMissionIcon : Theme.pinPublic
            path: HomeIcons.path(root.card.iconName || "")
        }
    }
}
