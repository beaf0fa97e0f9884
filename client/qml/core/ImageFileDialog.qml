// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Dialogs
import Tasklora.Core

// The picture chooser of ImagePickerHelper: one or several image files. Ends with the
// chosen files, or with none when cancelled.
Item {
    id: root

    property bool multiple: false
    property var nameFilters: [qsTrId("file_Dialog_Images") + " (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.heic *.tif *.tiff)",
                               qsTrId("file_Dialog_All_Files") + " (*)"]
    signal finished(var files)

    // Through the guard, which also starts it in the user's pictures (else home), never in the
    // program's working folder.
    function open() {
        if (!FileDialogSupport.open(dialog))
            root.finished([])
    }

    FileDialog {
        id: dialog
        // Created before it is put in a window: Qt's own dialog draws in this one.
        parentWindow: root.Window.window
        fileMode: root.multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
        nameFilters: root.nameFilters
        onAccepted: root.finished(root.multiple ? dialog.selectedFiles : [dialog.selectedFile])
        onRejected: root.finished([])
    }
}
