// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Authentication

// The request-reset page at mobile widths: a card as wide as the window on grey.
Rectangle {
    id: page

    property var showDialog: null
    readonly property alias notifier: login
    readonly property alias form: form

    color: Theme.authPageBackground

    SignInModel { id: login }

    Rectangle {
        objectName: "resetCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        height: Math.min(page.height - 32, content.contentHeight + 1)
        radius: 16
        color: "white"
        clip: true

        Flickable {
            id: content
            anchors.fill: parent
            contentHeight: form.implicitHeight + 56
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ResetPasswordForm {
                id: form
                x: 16
                y: 40
                width: content.width - 32
                mobile: true
                notifier: login
                showDialog: page.showDialog
            }
        }

        AbstractButton {
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 10
            width: 32
            height: 32
            onClicked: Router.goNamed("home")
            contentItem: AuthIcon { name: "close"; size: 24; color: Theme.textDarkGrey }
            background: Item {}
        }
    }
}
