// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Client

// The mobile frame: the page fills it, the header and the bottom bar lie over it.
Item {
    id: frame

    property int pageDepth: 0
    readonly property RootFrameModel model: frameModel

    objectName: "rootMobile"

    RootFrameModel {
        id: frameModel
        layout: RootLayout.Mobile
        frame: frame
    }

    RouterView {
        anchors.fill: parent
        depth: frame.pageDepth
    }

    Loader {
        anchors.top: parent.top
        width: parent.width
        height: item ? item.implicitHeight : 0
        active: frameModel.showHeader
        sourceComponent: MobileRootHeader {}
    }

    Loader {
        anchors.bottom: parent.bottom
        width: parent.width
        height: item ? item.implicitHeight : 0
        active: frameModel.showBottomNav
        sourceComponent: MobileBottomNavBar {}
    }
}
