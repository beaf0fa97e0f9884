// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tasklora.Client

// The short message at the bottom of the window after a receipt download.
Item {
    id: toast

    visible: false

    // The wallet view model whose downloads this toast reports.
    property QtObject wallet: null

    MessageBar {
        id: bar
        parent: T.Overlay.overlay
    }
    Connections {
        target: toast.wallet
        function onReceiptFinished(saved, message) { bar.show(message, !saved, 4000) }
    }
}
