// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The root frame around every page of the router: keeps the chat unread counts fresh and
// draws the frame that fits the window width around the router's pages.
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
        mobile: Component { RootMobile { pageDepth: root.pageDepth } }
        tablet: Component { RootTablet { pageDepth: root.pageDepth } }
        desktop: Component { RootDesktop { pageDepth: root.pageDepth } }
    }
}
