// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The picture of a mission's category on a request card: a square `size` wide, or the photo's
// whole area when `fill` is set (cropped to it). A picture that cannot be read leaves the
// tools mark in its place.
Item {
    id: root

    // A resource path as the category table gives it ("content/services/…").
    property string source: ""
    property real size: 60
    property bool fill: false

    implicitWidth: size
    implicitHeight: size

    Image {
        id: picture
        anchors.fill: parent
        source: root.source.length > 0 ? "qrc:/" + root.source : ""
        // Decoded at the size shown: plain scaling frays the outlines.
        sourceSize: root.fill ? undefined : Qt.size(root.size, root.size)
        fillMode: root.fill ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        mipmap: root.fill
        asynchronous: true
    }

    Rectangle {
        anchors.centerIn: parent
        visible: picture.status === Image.Error || root.source.length === 0
        width: Math.min(root.width, root.height)
        height: width
        radius: width / 2
        color: Theme.primaryTint10
        Icon { anchors.centerIn: parent; name: "tools"; size: parent.width * 0.5; color: Theme.primary }
    }
}
