// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The result of a rating: shown for 3 seconds, not closed by a tap outside; the profile
// reacts once it has gone.
CustomPopupDialog {
    id: dialog

    property bool success: false

    signal finished(bool success)

    closeDelay: 3000
    dismissOnTapOutside: false
    onClosed: dialog.finished(dialog.success)

    function show(ok, titleText, messageText, image) {
        dialog.success = ok
        dialog.title = titleText
        dialog.message = messageText
        dialog.imageSource = image
        dialog.open()
    }
}
