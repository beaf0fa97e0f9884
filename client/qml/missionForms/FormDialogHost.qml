// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// Shows the result dialogs a form model asks for ({kind, picture, title, message,
// closeDelay}); none is closed by a tap outside. Tells the model which one closed.
CustomPopupDialog {
    id: host

    property var formModel: null
    property string kind: ""

    function show(dialog) {
        host.kind = dialog.kind
        host.imageSource = dialog.picture ? AppAssets.url(dialog.picture) : ""
        host.title = dialog.title
        host.message = dialog.message
        host.closeDelay = dialog.closeDelay
        if (host.opened)
            host.close()
        host.open()
    }

    objectName: "formDialog"
    dismissOnTapOutside: false

    Connections {
        target: host.formModel
        function onDialogRequested(dialog) { host.show(dialog) }
    }
    onClosed: if (host.formModel) host.formModel.dialogClosed(host.kind)
}
