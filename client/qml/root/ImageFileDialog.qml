// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Dialogs

// The picture chooser of ImagePickerHelper: one or several image files. Ends with the
// chosen files, or with none when cancelled.
Item {
    id: root

    property bool multiple: false
    signal finished(var files)

    function open() { dialog.open() }

    FileDialog {
        id: dialog
        fileMode: root.multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
        nameFilters: ["Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.heic *.tif *.tiff)", "All files (*)"]
        onAccepted: root.finished(root.multiple ? dialog.selectedFiles : [dialog.selectedFile])
        onRejected: root.finished([])
    }
}
