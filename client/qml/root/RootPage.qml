// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The shell of every page: keeps the chat unread counts fresh and draws the frame that fits
// the window width around the router's page.
Item {
    id: root

    property RoutePage routePage: null
    readonly property int pageDepth: routePage ? routePage.depth + 1 : 1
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
