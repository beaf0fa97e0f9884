// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core

// Builds `content` and builds it anew, from scratch, whenever the language changes: every
// page and every piece of view state below is dropped, so texts set once at creation and
// the mirroring follow the new locale. State holders outside the view tree survive. The
// rebuild waits for the next turn of the event loop, so that the code that changed the
// language (a sign-in that then navigates) finishes with its page still there.
Item {
    id: view

    property Component content: null
    readonly property Item item: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: view.content
    }

    function rebuild() {
        loader.sourceComponent = null
        loader.sourceComponent = view.content
    }

    Connections {
        target: LocalizationService
        function onRestartKeyChanged() { Qt.callLater(view.rebuild) }
    }
}
