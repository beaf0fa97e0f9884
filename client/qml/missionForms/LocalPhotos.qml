// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Tasklora.Shared
import Tasklora.Client

// The local photos of the form with their delete buttons, then the add-photo tile.
Flow {
    id: strip

    property bool showAddTile: true
    property Item dialogHost: null
    signal invalidFiles(var kept)

    spacing: 8

    Repeater {
        model: MissionProvider.photoCount
        Item {
            required property int index
            width: 60
            height: 60
            Image {
                anchors.fill: parent
                source: MissionProvider.photoThumbnailSource(index)
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 120
            }
            Rectangle {
                anchors { top: parent.top; right: parent.right; margins: 4 }
                width: 22; height: 22; radius: 11
                color: Qt.rgba(0, 0, 0, 0.6)
                Text { anchors.centerIn: parent; text: "\u2715"; color: "white"; font.pixelSize: 12 }
                TapHandler { onTapped: MissionProvider.removePhotoAt(index) }
            }
        }
    }

    Rectangle {
        objectName: "addPhotoTile"
        visible: strip.showAddTile
        width: 56; height: 56; radius: 8
        color: Qt.rgba(0, 0.72, 0.83, 0.1)
        border.color: "#FF00B8D4"
        Text { anchors.centerIn: parent; text: "+"; color: "#FF00B8D4"; font.pixelSize: 28 }
        TapHandler { onTapped: picker.open() }
    }

    FileDialog {
        id: picker
        fileMode: FileDialog.OpenFiles
        nameFilters: MissionFormLogic.imageNameFilters()
        onAccepted: {
            const d = MissionFormLogic.filterPicked(selectedFiles)
            // Refused files are reported first; the images among them follow once that closes.
            if (d.showInvalid)
                strip.invalidFiles(d.kept)
            else if (d.kept.length > 0)
                MissionProvider.startAddPhotos(d.kept)
        }
    }
}
