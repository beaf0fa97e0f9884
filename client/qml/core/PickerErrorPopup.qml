// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// The error popup of ImagePickerHelper: modal, not closed by a tap outside, gone by itself
// after its delay.
Item {
    id: root

    property string title: ""
    property string message: ""
    property url imageSource: ""
    property int closeDelay: 1000
    signal closed()

    function open() { popup.open() }

    CustomPopupDialog {
        id: popup
        title: root.title
        message: root.message
        imageSource: root.imageSource
        loading: false
        closeDelay: root.closeDelay
        dismissOnTapOutside: false
        onClosed: root.closed()
    }
}
