// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Authentication

// The request-reset page at desktop and tablet widths: a white card with a close button.
Item {
    id: page

    property var showDialog: null
    readonly property alias notifier: login
    readonly property alias form: form

    SignInModel { id: login }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    Rectangle {
        objectName: "resetCard"
        anchors.centerIn: parent
        width: Math.min(500, page.width - 20)
        height: Math.min(500, page.height - 20, content.contentHeight + 1)
        radius: 20
        color: "white"
        clip: true

        Flickable {
            id: content
            anchors.fill: parent
            contentHeight: form.implicitHeight + 72
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ResetPasswordForm {
                id: form
                x: 40
                y: 44
                width: content.width - 80
                notifier: login
                showDialog: page.showDialog
            }
        }

        CloseButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 20
            anchors.rightMargin: 20
            onClicked: Router.goNamed("home")
        }
    }
}
