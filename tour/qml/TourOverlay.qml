// SPDX-License-Identifier: MIT
// qml-load: compile-only (created by TourController for one step)
import QtQuick
import Tasklora.Tour

// One step on screen: the spotlight, a layer that skips the tour on any tap
// outside the card, and the card. The card never takes the keyboard from what holds it (a
// field being typed in keeps every key): it has it only where nothing else had, and is
// otherwise reached with Tab. Escape skips the tour wherever the keyboard is.
FocusScope {
    id: root

    required property TourController controller
    required property TourStep step
    required property rect targetRect
    // Controls the card must not cover, in this layer's coordinates.
    property var keepClearRects: []
    required property int currentIndex
    required property int totalSteps
    property color overlayColor: "transparent"

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    // Asked for, not forced: put in the window, the entry keeps it only where no other item
    // of the window holds the focus.
    focus: true
    // Placed on the window's content item, outside any mirrored page: the card follows the
    // application's direction itself.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Spotlight {
        anchors.fill: parent
        targetRect: root.targetRect
        padding: root.step.padding
        overlayColor: root.overlayColor
        shape: root.step.highlightShape
        borderRadius: root.step.borderRadius
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.controller.skip()
    }

    TooltipCard {
        id: card
        objectName: "tourCard"
        step: root.step
        targetRect: root.targetRect
        keepClearRects: root.keepClearRects
        currentIndex: root.currentIndex
        totalSteps: root.totalSteps
        animationDuration: 400
        onNextRequested: root.controller.next()
        onPreviousRequested: root.controller.previous()
        onSkipRequested: root.controller.skip()
    }

    // Listens without holding the keyboard. Only the shown step's: a step left is hidden at once
    // but deleted later, and two at once would cancel each other out.
    Shortcut {
        sequence: "Esc"
        context: Qt.ApplicationShortcut
        enabled: root.visible
        onActivated: root.controller.skip()
    }

    Keys.onPressed: event => { event.accepted = root.controller.handleKey(event.key) }
}
