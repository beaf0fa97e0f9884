// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core
import Tasklora.Shared
import Tasklora.Client

// The mobile frame: the page fills it, the header and the bottom bar lie over it.
Item {
    id: frame

    readonly property RootFrameModel model: frameModel
    // Where RootPage places the router's pages, under the bars.
    readonly property Item pageSlot: slot

    objectName: "rootMobile"

    RootFrameModel {
        id: frameModel
        layout: RootLayout.Mobile
        frame: frame
    }

    Item {
        id: slot
        anchors.fill: parent
    }

    Loader {
        id: header
        objectName: "mobileRootHeader"
        anchors.top: parent.top
        width: parent.width
        height: item ? item.implicitHeight : 0
        active: frameModel.showHeader
        enabled: !covers.anyActive
        sourceComponent: MobileRootHeader {}
    }
    // Pages place what sits at their top below the header, whatever it holds now.
    Binding {
        target: FrameInsets
        property: "top"
        value: header.height
    }
    Component.onDestruction: {
        FrameInsets.top = 0
        FrameInsets.bottom = 0
    }

    Loader {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: item ? item.implicitHeight : 0
        active: frameModel.showBottomNav
        enabled: !covers.anyActive
        sourceComponent: MobileBottomNavBar {}
    }
    Binding {
        target: bottomBar.item
        property: "veil"
        value: covers.anyVeil
        when: bottomBar.item !== null
    }
    Binding {
        target: FrameInsets
        property: "bottom"
        value: bottomBar.height
    }

    // The bars are inert under a modal card in the page, and dimmed as much as the page.
    ModalCover { id: covers }
    Rectangle {
        objectName: "frameBarVeil"
        anchors.fill: header
        visible: covers.anyVeil > 0 && header.height > 0
        color: "black"
        opacity: covers.anyVeil
    }
}
