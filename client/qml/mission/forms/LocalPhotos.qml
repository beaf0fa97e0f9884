// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder from the running client)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tasklora.Shared
import Tasklora.Core

// The photos of a form: the stored ones (edit form), the ones not yet uploaded, then the
// add tile. A tap on a photo opens the gallery there; the round buttons remove one.
Flow {
    id: strip

    // An AddMissionFormModel or UpdateMissionFormModel.
    property var formModel: null
    property var storedPhotos: []
    property bool showStoredDelete: false
    property bool showAddTile: true

    spacing: 8

    function openGallery(index) {
        gallery.pictures = strip.formModel.galleryPictures()
        gallery.startIndex = index
        gallery.open()
    }

    Repeater {
        model: strip.storedPhotos
        PhotoThumbnail {
            required property string modelData
            objectName: "storedPhoto"
            remotePath: strip.formModel ? strip.formModel.storedPicturePath(modelData) : ""
            showDelete: strip.showStoredDelete
            onOpened: strip.openGallery(strip.formModel.galleryIndexOfStored(modelData))
            onRemoved: strip.formModel.removeStoredPhoto(modelData)
        }
    }

    Repeater {
        model: strip.formModel?.photoCount ?? 0
        PhotoThumbnail {
            required property int index
            objectName: "localPhoto"
            localSource: strip.formModel?.photoSource(index) ?? ""
            showDelete: true
            onOpened: strip.openGallery(strip.formModel.galleryIndexOfLocal(index))
            onRemoved: strip.formModel.removeLocalPhoto(index)
        }
    }

    Item {
        objectName: "addPhotoTile"
        visible: strip.showAddTile
        width: 56
        height: 56
        Rectangle { anchors.fill: parent; radius: 10; color: Qt.rgba(0, 0.72, 0.83, 0.1) }
        GuardedShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: Theme.primary
                strokeWidth: 1.5
                fillColor: "transparent"
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 2.67]
                startX: 10; startY: 0.75
                PathLine { x: 46; y: 0.75 }
                PathArc { x: 55.25; y: 10; radiusX: 9.25; radiusY: 9.25 }
                PathLine { x: 55.25; y: 46 }
                PathArc { x: 46; y: 55.25; radiusX: 9.25; radiusY: 9.25 }
                PathLine { x: 10; y: 55.25 }
                PathArc { x: 0.75; y: 46; radiusX: 9.25; radiusY: 9.25 }
                PathLine { x: 0.75; y: 10 }
                PathArc { x: 10; y: 0.75; radiusX: 9.25; radiusY: 9.25 }
            }
        }
        MapIcon {
            anchors.centerIn: parent
            size: 26
            color: Theme.primary
            path: "M19 13h-6v6h-2v-6H5v-2h6V5h2v6h6v2z"
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: strip.formModel.pickPhotos(strip) }
        // Reached with Tab; Space and Enter act as a tap.
        activeFocusOnTab: true
        Keys.onSpacePressed: strip.formModel.pickPhotos(strip)
        Keys.onReturnPressed: strip.formModel.pickPhotos(strip)
        Keys.onEnterPressed: strip.formModel.pickPhotos(strip)
        FocusRing { radius: 13 }
    }

    ImageGalleryPopup { id: gallery }
}
