// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the community services)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// A requester's profile over the poster's missions: centred on a dimmed layer that does not
// answer taps, for the open mission as it was when the page was built. Without an open
// mission it shows nothing.
Item {
    id: page

    property RoutePage routePage: null
    readonly property var args: routePage ? routePage.arguments : ({})
    readonly property bool mobile: ResponsiveLayout.widthClassOf(width) === ResponsiveLayout.Mobile
    // The open mission when the page was built, given by the page that shows it: later changes
    // of the open mission do not move the profile.
    property string missionId: ""

    Rectangle {
        objectName: "myMissionUserProfileLayer"
        anchors.fill: parent
        visible: page.missionId.length > 0
        color: "black"
        opacity: 0.4
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    }

    BoundLoader {
        anchors.fill: parent
        active: page.missionId.length > 0
        sourceComponent: page.mobile ? phoneProfile : wideProfile
    }
    Component {
        id: wideProfile
        Item {
            OtherUserProfilePopupDesktop {
                anchors.centerIn: parent
                availableWidth: parent.width
                availableHeight: parent.height
                userId: page.args.userId || ""
                missionId: page.missionId
                fromRequest: true
                returnRoute: page.args.returnLocation || ""
            }
        }
    }
    Component {
        id: phoneProfile
        OtherUserProfileMobilePage {
            userId: page.args.userId || ""
            missionId: page.missionId
            fromRequest: true
            returnRoute: page.args.returnLocation || ""
        }
    }
}
