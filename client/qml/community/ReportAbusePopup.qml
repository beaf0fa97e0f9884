// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The report form on wide windows: a white card at most 500 × 700 that scrolls.
Rectangle {
    id: popup

    property string reportedUserId: ""
    property real availableHeight: parent ? parent.height : 700

    signal closeRequested()

    width: 500
    height: Math.min(700, availableHeight - 32, content.implicitHeight + 48)
    radius: 16
    color: "white"

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ReportAbuseBody {
            id: content
            width: parent.width
            reportedUserId: popup.reportedUserId
            onCloseRequested: popup.closeRequested()
        }
    }
}
