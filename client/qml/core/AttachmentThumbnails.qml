// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// 80 by 80 thumbnails of stored pictures in rows that wrap; a tap opens the gallery there.
Flow {
    id: flow
    objectName: "attachmentThumbnails"

    property var paths: []
    spacing: 8

    function openAt(index) {
        gallery.pictures = flow.paths
        gallery.startIndex = index
        gallery.open()
    }

    ImageGalleryPopup { id: gallery }

    Repeater {
        model: flow.paths
        delegate: Rectangle {
            id: thumbnail
            required property string modelData
            required property int index
            objectName: "attachmentThumbnail"
            width: 80
            height: 80
            radius: 10
            color: Theme.thumbnailBackground
            clip: true
            NetworkImageViewer {
                anchors.fill: parent
                path: thumbnail.modelData
                fillMode: Image.PreserveAspectCrop
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: flow.openAt(thumbnail.index)
            }
        }
    }
}
