// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The profile's result dialogs: closed only by their own 2-second timer.
CustomPopupDialog {
    id: dialog

    dismissOnTapOutside: false
    closeDelay: 2000

    function showResult(image, title, message) {
        dialog.imageSource = image
        dialog.title = title
        dialog.message = message
        dialog.open()
    }
}
