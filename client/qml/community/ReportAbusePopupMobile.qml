// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The report form on narrow windows: full width, scrolling, buttons one under the other.
Rectangle {
    id: popup

    property string reportedUserId: ""
    property real availableHeight: parent ? parent.height : 700

    signal closeRequested()

    height: Math.min(availableHeight - 24, content.implicitHeight + 40)
    radius: 16
    color: "white"

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Flickable {
        anchors.fill: parent
        anchors.margins: 20
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ReportAbuseBody {
            id: content
            width: parent.width
            mobile: true
            reportedUserId: popup.reportedUserId
            onCloseRequested: popup.closeRequested()
        }
    }
}
