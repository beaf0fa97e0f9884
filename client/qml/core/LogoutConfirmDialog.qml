// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared

// Asks before logging out. A tap outside counts as cancel.
Popup {
    id: dialog

    signal confirmed()
    // "Logout" was pressed: `confirmed` follows once the dialog has fully closed, so that the
    // end of the session (which takes the dialog's owner away) never cuts its closing short and
    // leaves it over the next page, taking its clicks and keys.
    property bool accepted: false

    // Each opening starts with the keyboard on the dialog itself, not on a button reached with
    // Tab the time before: Enter then logs out.
    onAboutToShow: {
        accepted = false
        dialog.contentItem.focus = true
    }
    onClosed: {
        if (!accepted)
            return
        accepted = false
        confirmed()
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(380, (parent ? parent.width : 380) - 32)
    padding: 24
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160 }
        NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 } }

    background: Rectangle { radius: Theme.dialogRadius; color: "white" }

    contentItem: Column {
        // Takes the dialog's keyboard: Enter logs out, as in every confirmation, unless a
        // button has the focus (it then takes Enter itself); Escape cancels.
        focus: true
        Keys.onReturnPressed: logout.clicked()
        Keys.onEnterPressed: logout.clicked()
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 12

        AnimatedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 100
            width: 100
            fillMode: Image.PreserveAspectFit
            source: "qrc:/content/images/logout.gif"
            playing: dialog.visible
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("generic_Logout")
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            color: Theme.secondary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("confirm_Logout")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textMuted
        }
        Item { width: 1; height: 4 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Button {
                id: cancel
                text: qsTrId("Generic_Cancel")
                flat: true
                font.family: Theme.fontFamily
                onClicked: dialog.close()
                Keys.onReturnPressed: cancel.clicked()
                Keys.onEnterPressed: cancel.clicked()
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: cancel.text
                    font: cancel.font
                    color: Theme.textDarkGrey
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitWidth: 120
                    implicitHeight: 40
                    radius: 20
                    color: cancel.down ? Theme.pressedFill : Theme.softButton
                    FocusRing { control: cancel }
                }
            }
            Button {
                id: logout
                objectName: "confirmLogoutButton"
                text: qsTrId("generic_Logout")
                font.family: Theme.fontFamily
                font.weight: Font.DemiBold
                onClicked: {
                    dialog.accepted = true
                    dialog.close()
                }
                Keys.onReturnPressed: logout.clicked()
                Keys.onEnterPressed: logout.clicked()
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: logout.text
                    font: logout.font
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitWidth: 120
                    implicitHeight: 40
                    radius: 20
                    color: logout.down ? Qt.darker(Theme.dangerDark, 1.15) : Theme.dangerDark
                    FocusRing { control: logout }
                }
            }
        }
    }
}
