// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// Builds `content` and builds it anew, from scratch, whenever the language changes: every
// page and every piece of view state below is dropped, so texts set once at creation and
// the mirroring follow the new locale. State holders outside the view tree survive.
Item {
    id: view

    property Component content: null
    readonly property Item item: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: view.content
    }

    Connections {
        target: LocalizationService
        function onRestartKeyChanged() {
            loader.sourceComponent = null
            loader.sourceComponent = view.content
        }
    }
}
