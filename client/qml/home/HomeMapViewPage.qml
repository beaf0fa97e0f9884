// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the session from the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The home map in the layout that fits the window width, built for the signed-in user's id
// ("null" signed out): another user gets new layouts, with a new map and start position.
Item {
    id: root

    readonly property Item layoutItem: keyed.count > 0 && keyed.itemAt(0) ? keyed.itemAt(0).item : null

    HomeMapViewModel { id: viewModel }

    Repeater {
        id: keyed
        model: [viewModel.userId]
        delegate: ResponsiveLayoutBuilder {
            required property string modelData
            width: root.width
            height: root.height
            mobile: Component { HomePageMapMobile { userId: modelData } }
            tablet: Component { HomePageMapTablet { userId: modelData } }
            desktop: Component { HomePageMapDesktop { userId: modelData } }
        }
    }
}
