// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core

// The one result dialog of the window, above the router: it draws what ResultHost holds, so a
// page may show its result and navigate away in the same step. Closing it (a button, a tap
// outside where allowed, Escape) tells ResultHost; its timer closes it from there.
CustomPopupDialog {
    id: dialog

    // The dialog drawn now; the one closed by the user is reported under this id.
    property int shownId: 0

    // A dialog that replaces the one on screen arrives while that one fades out (still
    // visible): it opens once the fade has ended (onClosed).
    function sync() {
        if (ResultHost.open) {
            if (!dialog.visible) {
                shownId = ResultHost.dialogId
                dialog.open()
            }
        } else if (dialog.visible) {
            dialog.close()
        }
    }

    objectName: "resultHostDialog"
    imageSource: ResultHost.picture.length === 0 ? ""
               : (ResultHost.picture.indexOf(":") >= 0 ? ResultHost.picture : "qrc:/" + ResultHost.picture)
    title: ResultHost.title
    message: ResultHost.message
    dismissOnTapOutside: ResultHost.dismissOnTapOutside

    Repeater {
        model: ResultHost.buttons
        delegate: PrimaryButton {
            required property int index
            required property string modelData
            objectName: "resultDialogButton" + index
            text: modelData
            onClicked: ResultHost.close(dialog.shownId, index)
        }
    }

    // Escape closes it wherever the keyboard is: a dialog shown as the client starts opens
    // before its window is active, and the page made under it takes the keyboard after it.
    Shortcut {
        sequence: "Esc"
        enabled: dialog.opened && (dialog.closePolicy & Popup.CloseOnEscape) !== 0
        onActivated: dialog.close()
    }

    Connections {
        target: ResultHost
        function onChanged() { dialog.sync() }
    }
    Component.onCompleted: sync()
    onClosed: {
        // Closed by a tap outside or Escape: tell the host. Closed for a newer dialog: show it.
        ResultHost.close(shownId, -1)
        sync()
    }
}
