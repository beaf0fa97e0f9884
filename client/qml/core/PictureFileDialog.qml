// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Dialogs

// One picture file, for the pages that offer a picture. They load this file by URL when the
// dialog first opens, so that a run that never picks a file never loads the dialogs module.
Item {
    id: root

    property alias dialog: dialog
    property alias nameFilters: dialog.nameFilters
    signal chosen(url file)

    FileDialog {
        id: dialog
        fileMode: FileDialog.OpenFile
        onAccepted: root.chosen(dialog.selectedFile)
    }
}
