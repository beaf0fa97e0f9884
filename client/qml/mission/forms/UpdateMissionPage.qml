// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The route "updateMission": the missions list drawn again, and over it on wider windows a
// veil with the edit panel at the right edge; on a phone-wide window the mission's sheet on its
// details tab. Both show what was typed in the other.
Item {
    id: page

    property RoutePage routePage: null
    readonly property var args: routePage ? routePage.arguments : ({})
    readonly property string missionId: args && args.missionId ? String(args.missionId) : ""
    readonly property bool requestsOnly: !!(args && args.requestsOnly)
    readonly property bool mobile: ResponsiveLayout.widthClassOf(Window.window ? Window.window.width : width) === ResponsiveLayout.Mobile

    Loader {
        anchors.fill: parent
        source: "../mymissions/MyMissionRootPage.qml"
    }

    Rectangle {
        anchors.fill: parent
        visible: !page.mobile
        color: "black"
        opacity: 0.4
        // The veil takes the taps but has no action of its own.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    }

    BoundLoader {
        active: !page.mobile && page.missionId.length > 0
        width: Math.min(400, page.width - 24)
        height: page.height - 24
        x: page.LayoutMirroring.enabled ? 12 : page.width - width - 12
        y: (page.height - height) / 2
        sourceComponent: UpdateMissionPanel {
            missionId: page.missionId
            requestsOnly: page.requestsOnly
            routePage: page.routePage
        }
    }

    BoundLoader {
        anchors.fill: parent
        active: page.mobile && page.missionId.length > 0
        sourceComponent: MissionSheet {
            id: sheet
            openFraction: 0.75
            backdropOpacity: 0.4
            onDismissed: Router.goNamed("myMissions")
            // Escape closes the sheet as a drag down does.
            KeyboardScope {
                anchors.fill: parent
                Keys.onEscapePressed: sheet.close()
                UpdateMissionDetailsMobile {
                    anchors.fill: parent
                    missionId: page.missionId
                    routePage: page.routePage
                    formModel.firstTab: 1
                }
            }
        }
    }
}
