// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// "viewMyMission" inside the missions overlay: the panel in view-only mode on wider windows,
// the details and requests sheet on phones. The overlay draws the close icon.
Item {
    id: page

    property RoutePage routePage: null
    readonly property string missionId: routePage ? String(routePage.arguments.missionId || routePage.pathParameters.idMission || "") : ""
    readonly property bool mobile: ResponsiveLayout.widthClassOf(Window.window ? Window.window.width : width) === ResponsiveLayout.Mobile

    BoundLoader {
        anchors.fill: parent
        active: page.missionId.length > 0
        sourceComponent: page.mobile ? sheetComponent : panelComponent
    }
    Component {
        id: panelComponent
        UpdateMissionPanel {
            missionId: page.missionId
            viewOnly: true
            routePage: page.routePage
            hostCloses: true
            radius: 0
            border.color: "transparent"
        }
    }
    Component {
        id: sheetComponent
        UpdateMissionDetailsMobile {
            missionId: page.missionId
            routePage: page.routePage
            hostCloses: true
        }
    }
}
