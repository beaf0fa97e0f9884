// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The one result dialog of the window, above the router: it draws what ResultHost holds, so a
// page may show its result and navigate away in the same step. Closing it (a button, a tap
// outside where allowed, Escape) tells ResultHost; its timer closes it from there.
CustomPopupDialog {
    id: dialog

    // The dialog drawn now; the one closed by the user is reported under this id.
    property int shownId: 0

    function sync() {
        if (ResultHost.open) {
            shownId = ResultHost.dialogId
            if (!dialog.opened && !dialog.visible)
                dialog.open()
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

    Connections {
        target: ResultHost
        function onChanged() { dialog.sync() }
    }
    Component.onCompleted: sync()
    onClosed: ResultHost.close(shownId, -1)
}
