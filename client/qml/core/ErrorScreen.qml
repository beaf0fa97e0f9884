// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The router's page for a location it cannot show: the shared error page with the title
// "Error" in a bottom sheet; its button goes back one page.
Item {
    id: screen

    property RoutePage routePage: null

    objectName: "errorScreen"

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.32)
    }

    Rectangle {
        id: sheet
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 640)
        height: Math.min(parent.height, Math.max(320, parent.height * 0.5))
        radius: 28
        color: Theme.scaffoldBackground
        clip: true

        // Square bottom corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            anchors.top: parent.top
            anchors.topMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 4
            radius: 2
            color: Theme.sheetHandle
        }

        ErrorPage {
            objectName: "errorPage"
            anchors.fill: parent
            anchors.topMargin: 24
            title: qsTrId("generic_Error")
            background: null
            onBackRequested: Router.back()
        }
    }
}
