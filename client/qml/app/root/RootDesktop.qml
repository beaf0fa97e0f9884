// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client
import Tasklora.Shared

// The desktop frame: the app bar (none on the intro video) above the page.
Rectangle {
    id: frame

    readonly property RootFrameModel model: frameModel
    // Where RootPage places the router's pages.
    readonly property Item pageSlot: slot

    objectName: "rootDesktop"
    color: Theme.rootBackground

    RootFrameModel {
        id: frameModel
        layout: RootLayout.Desktop
        frame: frame
    }

    Loader {
        id: bar
        anchors.top: parent.top
        width: parent.width
        height: active ? 88 : 0
        active: frameModel.showAppBar
        // Inert under a modal card in the page (its menus would open over the card).
        enabled: !covers.anyActive
        sourceComponent: CustomAppBar {}
    }

    ModalCover { id: covers }
    // The card's dimming reaches over the bar.
    Rectangle {
        objectName: "frameBarVeil"
        anchors.fill: bar
        visible: covers.anyVeil > 0 && bar.height > 0
        color: "black"
        opacity: covers.anyVeil
    }

    Item {
        id: slot
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
