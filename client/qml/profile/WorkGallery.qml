// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Profile

// "My works": the saved gallery tiles, the pictures picked but not saved yet, and the add tile
// (first on the desktop, last on mobile). Tapping a tile opens the gallery viewer.
Column {
    id: gallery

    property bool desktop: true

    ProfileGalleryModel { id: galleryModel }

    readonly property var savedIds: galleryModel.media
    readonly property var localUrls: galleryModel.localUploadUrls

    function allImages() {
        var images = []
        for (var i = 0; i < savedIds.length; ++i)
            images.push({ path: ProfileViewRules.galleryPath(galleryModel.userId, savedIds[i]), url: "" })
        for (var k = 0; k < localUrls.length; ++k)
            images.push({ path: "", url: localUrls[k] })
        return images
    }

    spacing: 10

    Text {
        width: parent.width
        text: qsTrId("my_Works")
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.secondary
    }
    Flow {
        width: parent.width
        spacing: 10

        AddTile { visible: gallery.desktop }
        Repeater {
            model: gallery.savedIds
            delegate: GalleryTile {
                required property var modelData
                required property int index
                path: ProfileViewRules.galleryPath(galleryModel.userId, modelData)
                deleting: galleryModel.deletingMediaIds.indexOf(modelData) >= 0
                onOpened: viewer.openAt(gallery.allImages(), ProfileViewRules.galleryStartIndex(false, index, gallery.savedIds.length))
                onDeleteTapped: galleryModel.startDeleteExistingMedia(modelData)
            }
        }
        Repeater {
            model: gallery.localUrls
            delegate: GalleryTile {
                required property var modelData
                required property int index
                localUrl: modelData
                onOpened: viewer.openAt(gallery.allImages(), ProfileViewRules.galleryStartIndex(true, index, gallery.savedIds.length))
                onDeleteTapped: galleryModel.removeLocalUploadAt(index)
            }
        }
        AddTile { visible: !gallery.desktop }
    }

    component AddTile: Rectangle {
        objectName: "galleryAddTile"
        width: 56
        height: 56
        radius: 10
        color: Theme.withAlpha(Theme.primary, 0.06)
        border.color: Theme.primary
        border.width: 1.5
        ProfileIcon { anchors.centerIn: parent; name: "add"; color: Theme.primary; size: 24 }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: galleryModel.pickGalleryPhotos(gallery, !gallery.desktop)
        }
    }

    GalleryViewer { id: viewer }
}
