// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Client

// The root frame around every page of the router: keeps the chat unread counts fresh and
// draws the frame that fits the window width around the router's pages. The pages belong
// to this item, not to a frame: crossing 480 or 1024 px swaps the frame only and moves the
// same pages, with their state, into the new frame's page slot.
Item {
    id: root

    // The navigator shown inside the frame (the router's outermost one).
    property int pageDepth: 0
    readonly property Item frame: layout.item

    implicitWidth: 1280
    implicitHeight: 720
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    RootPageModel { page: root }

    ResponsiveLayoutBuilder {
        id: layout
        anchors.fill: parent
        mobileSource: Qt.resolvedUrl("RootMobile.qml")
        tabletSource: Qt.resolvedUrl("RootTablet.qml")
        desktopSource: Qt.resolvedUrl("RootDesktop.qml")
    }

    // Holds the pages while no frame is there (between two frames).
    Item {
        id: parking
        anchors.fill: parent
        visible: false
    }

    RouterView {
        id: pages
        objectName: "rootPages"
        parent: layout.item && layout.item.pageSlot ? layout.item.pageSlot : parking
        anchors.fill: parent
        depth: root.pageDepth
    }
}
