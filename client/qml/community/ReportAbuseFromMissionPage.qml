// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the community services)
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Community

// The report form over the poster's missions, on wide windows only. Underneath, once the
// reported user's record has arrived and a mission is open, that user's profile over the
// mission on the map; a dimmed layer whose tap opens that profile; the form centred on top.
// Closing the form goes back one page.
Item {
    id: page

    property RoutePage routePage: null
    readonly property string reportedUserId: routePage ? String(routePage.arguments.userId || "") : ""

    ReportAbuseFromMissionModel {
        id: reportModel
        reportedUserId: page.reportedUserId
    }
    ReportAbuseForm {
        id: draft
        reportedUserId: page.reportedUserId
    }

    BoundLoader {
        anchors.fill: parent
        active: reportModel.underlayShown
        sourceComponent: OtherUserProfileStack {
            mobile: false
            fromRequest: false
            userId: reportModel.profileUserId
            missionId: reportModel.missionId
        }
    }

    Rectangle {
        objectName: "reportFromMissionLayer"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: reportModel.tapBeside()
        }
    }

    // Escape closes the form as its close button does: the page takes the keyboard, and keys
    // that the form's fields leave come up to it.
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: {
        // Closed without sending: what was chosen and typed goes.
        draft.discard()
        CommunityNavigation.back("/myMissions")
    }

    ReportAbusePopup {
        objectName: "reportFromMissionPopup"
        anchors.centerIn: parent
        availableHeight: parent.height
        reportedUserId: page.reportedUserId
        onCloseRequested: CommunityNavigation.back("/myMissions")
    }
}
