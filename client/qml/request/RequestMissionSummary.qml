// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the state holders of the running client)
import QtQuick
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Client

// The open mission of a request: its title, place and description, shown only while the
// open mission is the one asked for.
Rectangle {
    id: panel

    property string missionId: ""
    readonly property bool matches: MissionProvider.hasOpenMission && MissionProvider.openMissionId === missionId

    signal closeRequested()

    color: "white"

    Rectangle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        z: 2
        width: 32; height: 32; radius: 16; color: "#FFF2F2F2"
        Icon { anchors.centerIn: parent; name: "close"; size: 16 }
        TapHandler { onTapped: panel.closeRequested() }
    }

    Spinner { anchors.centerIn: parent; visible: MissionProvider.isLoading && !panel.matches }

    Text {
        anchors.centerIn: parent
        visible: !MissionProvider.isLoading && !panel.matches
        text: qsTrId("mission_not_found")
        font.family: Theme.fontFamily
        font.pixelSize: 15
        color: "#FF9E9E9E"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        anchors.topMargin: 56
        spacing: 12
        visible: panel.matches
        Text {
            Layout.fillWidth: true
            text: MissionProvider.title
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            color: "#FF1A1A1A"
        }
        Text {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: MissionProvider.description
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: "#FF555555"
        }
    }
}
