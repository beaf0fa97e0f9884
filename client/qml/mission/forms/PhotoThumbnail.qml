// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// One 60 by 60 photo of a form, cropped to fill, with the round delete button in its corner.
Item {
    id: thumb

    // A back-end path (stored photo) or a local url (not yet uploaded).
    property string remotePath: ""
    property string localSource: ""
    property bool showDelete: true
    signal opened()
    signal removed()

    width: 60
    height: 60

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 8
        color: Theme.thumbnailBackground
        clip: true
        NetworkImageViewer {
            anchors.fill: parent
            visible: thumb.remotePath.length > 0
            path: thumb.remotePath
            fillMode: Image.PreserveAspectCrop
        }
        Image {
            anchors.fill: parent
            visible: thumb.localSource.length > 0
            source: thumb.localSource
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 120
            asynchronous: true
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: thumb.opened() }
    }

    Rectangle {
        objectName: "photoDelete"
        visible: thumb.showDelete
        anchors { top: parent.top; right: parent.right; margins: 4 }
        width: 22
        height: 22
        radius: 11
        color: Qt.rgba(0, 0, 0, 0.6)
        MapIcon {
            anchors.centerIn: parent
            size: 14
            color: "white"
            path: "M5 6.4L6.4 5 12 10.6 17.6 5 19 6.4 13.4 12 19 17.6 17.6 19 12 13.4 6.4 19 5 17.6 10.6 12z"
        }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: thumb.removed() }
    }
}
