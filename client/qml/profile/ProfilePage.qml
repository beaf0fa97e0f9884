// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The profile shell: the desktop frame with the router's child above 1024, the mobile
// settings list up to it (the child is then not shown at all).
Item {
    id: page

    property RoutePage routePage: null

    BoundLoader {
        anchors.fill: parent
        sourceComponent: ProfileViewRules.desktopFrame(page.width > 0 ? page.width : 1280) ? desktopFrame : mobileList
    }
    Component {
        id: desktopFrame
        ProfileRootPageDesktop { childDepth: page.routePage ? page.routePage.depth + 1 : 1 }
    }
    Component {
        id: mobileList
        ProfileMobilePage {}
    }
}
