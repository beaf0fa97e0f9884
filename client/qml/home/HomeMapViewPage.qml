// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the session from the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Home

// The home map in the layout that fits the window width, built for the current scope's user:
// another user (or nobody) gets new layouts, with a new map, start position and load.
Item {
    id: root

    readonly property Item layoutItem: layouts.item ? layouts.item.item : null
    // A child route's page lies over the map: the wide layouts put their floating button away,
    // which would peek out beside the panel's corner.
    property bool overlaid: false
    Binding {
        target: root.layoutItem
        property: "overlaid"
        value: root.overlaid
        when: root.layoutItem !== null && "overlaid" in root.layoutItem
    }

    InitialMapPositionWatcher {
        id: start
        onPositionChanged: {
            layouts.active = false
            layouts.active = true
        }
    }

    Loader {
        id: layouts
        width: root.width
        height: root.height
        sourceComponent: ResponsiveLayoutBuilder {
            mobileSource: Qt.resolvedUrl("HomePageMapMobile.qml")
            tabletSource: Qt.resolvedUrl("HomePageMapTablet.qml")
            desktopSource: Qt.resolvedUrl("HomePageMapDesktop.qml")
        }
    }
}
