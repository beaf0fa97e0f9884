// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T

// The short message at the bottom of the window after a receipt download: where the file went,
// or that it could not be fetched or written.
Item {
    id: toast

    objectName: "receiptToast"
    visible: false

    // The wallet view model whose downloads this toast reports.
    property QtObject wallet: null

    // Asked of this item, which stays in the page: while the page is built it has no window
    // yet, and a bar asking for itself would leave its page for that empty overlay for good.
    readonly property Item windowOverlay: T.Overlay.overlay

    MessageBar {
        id: bar
        objectName: "receiptMessage"
        parent: toast.windowOverlay ? toast.windowOverlay : toast
    }
    Connections {
        target: toast.wallet
        function onReceiptFinished(saved, message) { bar.show(message, !saved, saved ? 6000 : 8000, saved) }
    }
}
