// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the page's sign-in state)
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Authentication

// The sign-in page at mobile widths: a narrower card on a light primary layer, with a close
// button to the home page and the form without the external sign-in.
Item {
    id: page

    property var showDialog: null
    // The sign-in state and the ticked terms of the route page, kept across its variants.
    required property SignInModel notifier
    property bool agreed: false
    readonly property alias form: form

    Rectangle {
        anchors.fill: parent
        color: Theme.withAlpha(Theme.primary, 0.10)
    }

    Rectangle {
        id: card
        objectName: "signInCard"
        anchors.centerIn: parent
        width: Math.min(320, page.width - 32)
        height: Math.min(600, page.height - 32, content.contentHeight + 1)
        radius: 18
        color: "white"
        clip: true

        Flickable {
            id: content
            objectName: "signInScroll"
            anchors.fill: parent
            contentHeight: form.implicitHeight + 52
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // Shown while the form does not fit, so that a cut-off button reads as "scroll".
            ScrollBar.vertical: ScrollBar {
                objectName: "signInScrollBar"
                policy: content.contentHeight > content.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            // A control reached with Tab below or above the visible part scrolls into view.
            Connections {
                target: page.Window.window
                function onActiveFocusItemChanged() {
                    const item = page.Window.activeFocusItem
                    let up = item
                    while (up && up !== form)
                        up = up.parent
                    if (!up)
                        return
                    const top = item.mapToItem(content.contentItem, 0, 0).y - 12
                    const bottom = top + item.height + 24
                    if (top < content.contentY)
                        content.contentY = Math.max(0, top)
                    else if (bottom > content.contentY + content.height)
                        content.contentY = Math.min(content.contentHeight - content.height, bottom - content.height)
                }
            }

            SignInForm {
                id: form
                x: 20
                y: 36
                width: content.width - 40
                notifier: page.notifier
                agreed: page.agreed
                onAgreedChanged: page.agreed = agreed
                mobile: true
                showDialog: page.showDialog
            }
        }

        CloseButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            onClicked: Router.goNamed("home")
        }
    }
}
