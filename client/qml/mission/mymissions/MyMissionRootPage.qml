// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the session from the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The page of "/myMissions" and of its child routes: the poster's missions, and over them the
// child route's page. Every level loads the first page again when it is created.
Item {
    id: root

    property RoutePage routePage: null
    readonly property string routeName: routePage ? routePage.routeName : ""
    readonly property bool hasOverlay: routeName.length > 0 && routeName !== "myMissions"

    implicitWidth: 1280
    implicitHeight: 800

    MyMissionsViewModel { id: missionsModel }

    Component.onCompleted: Qt.callLater(missionsModel.start)

    MyMissionsListView {
        anchors.fill: parent
        model: missionsModel
    }

    MyMissionsOverlaySlot {
        anchors.fill: parent
        visible: root.hasOverlay
        routePage: root.hasOverlay ? root.routePage : null
    }
}
