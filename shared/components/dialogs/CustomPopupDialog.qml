// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared

// The result and confirmation dialog: picture on the start side, title,
// message, optional loading dots and a row of action buttons. With a close
// delay it closes itself once, and only itself: if it was already closed by
// then, the timer does nothing to whatever is on screen now.
Popup {
    id: root

    property url imageSource: ""
    property string title: ""
    property string message: ""
    property bool loading: false
    // Milliseconds after opening; 0 keeps the dialog until someone closes it.
    property int closeDelay: 0
    // Whether a tap outside closes the dialog (the opener decides).
    property bool dismissOnTapOutside: true
    default property alias actions: actionsFlow.data
    // The dialog lives in the window's overlay, outside the page's mirroring:
    // it follows the application's direction unless told otherwise.
    property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    parent: T.Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(Theme.dialogMaxWidth, (parent ? parent.width : Theme.dialogMaxWidth) - 32)
    padding: 24
    // Escape closes every dialog but a busy one; a tap outside only where the opener allows it.
    closePolicy: dismissOnTapOutside ? (Popup.CloseOnPressOutside | Popup.CloseOnEscape)
                                     : (loading ? Popup.NoAutoClose : Popup.CloseOnEscape)

    // Enter takes the action that has the keyboard focus (reached with Tab), else the default
    // action: the last enabled one (the actions end with the affirmative).
    function triggerDefault() {
        const actions = actionsFlow.children
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i].activeFocus && root._trigger(actions[i]))
                return
        }
        for (let j = actions.length - 1; j >= 0; --j) {
            if (root._trigger(actions[j]))
                return
        }
    }
    function _trigger(action) {
        if (!action.visible || !action.enabled)
            return false
        if (typeof action.tapped === "function")
            action.tapped()
        else if (typeof action.clicked === "function")
            action.clicked()
        else
            return false
        return true
    }

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160 }
        NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    // Each opening starts with the keyboard on the dialog itself, not on an action reached with
    // Tab the time before: Enter then takes the default action.
    onAboutToShow: root.contentItem.focus = true
    onOpened: if (closeDelay > 0) closeTimer.restart()
    onClosed: closeTimer.stop()

    Timer {
        id: closeTimer
        interval: root.closeDelay
        repeat: false
        onTriggered: if (root.opened) root.close()
    }

    background: Rectangle {
        radius: Theme.dialogRadius
        color: "white"
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.12)
        }
    }

    contentItem: Row {
        // Takes the dialog's keyboard: Enter (outside a field that takes it) is the default action.
        focus: true
        Keys.onReturnPressed: if (!root.loading) root.triggerDefault()
        Keys.onEnterPressed: if (!root.loading) root.triggerDefault()
        // The dialog lives in the overlay: follow the page's direction.
        LayoutMirroring.enabled: root.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 16

        Item {
            visible: root.imageSource.toString().length > 0
            width: 120
            height: Math.max(120, textColumn.implicitHeight)
            Image {
                anchors.fill: parent
                source: root.imageSource
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 240
            }
        }

        Column {
            id: textColumn
            width: root.availableWidth - (root.imageSource.toString().length > 0 ? 136 : 0)

            Text {
                textFormat: Text.PlainText
                visible: root.title.length > 0
                width: parent.width
                text: root.title
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
                color: Theme.secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Item { width: 1; height: 8 }
            Text {
                textFormat: Text.PlainText
                visible: root.message.length > 0
                width: parent.width
                text: root.message
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textMuted
                wrapMode: Text.WordWrap
                lineHeight: 1.25
                horizontalAlignment: Text.AlignLeft
            }
            Item { width: 1; height: 16 }
            Item {
                visible: root.loading
                width: parent.width
                height: 32
                // Made only while loading: most dialogs never are.
                Loader {
                    anchors.centerIn: parent
                    active: root.loading
                    sourceComponent: WavingDots { size: 24; color: Theme.primary }
                }
            }
            Flow {
                id: actionsFlow
                visible: children.length > 0
                width: parent.width
                spacing: 12
                layoutDirection: Qt.RightToLeft  // end edge; mirrored with the layout
            }
        }
    }
}
