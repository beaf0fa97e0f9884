// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core
import Tasklora.Shared

// A sheet that slides up from the bottom over a page, with a dimmed backdrop. It starts
// closed, opens right after its first frame, follows a drag on its top strip and, once it has
// gone down again (dragged, or a tap on the backdrop), reports `dismissed` so that its page
// can navigate away.
Item {
    id: sheet

    // Share of the height the open sheet covers.
    property real openFraction: 0.7
    property real backdropOpacity: 0.35
    property real cornerRadius: 20
    // A grab bar over the content, for content that draws none of its own.
    property bool showHandle: true
    // Off: a tap on the backdrop only reports `backdropTapped`, and the page decides.
    property bool closeOnBackdropTap: true
    default property alias content: body.data
    readonly property alias controller: sheetController

    signal dismissed()
    signal backdropTapped()

    function close() { sheetController.close() }

    MissionSheetController {
        id: sheetController
        openHeight: sheet.height * sheet.openFraction
        onClosed: sheet.dismissed()
    }

    Component.onCompleted: Qt.callLater(() => { if (sheetController) sheetController.open() })

    // The window's bars are inert and dimmed with the page while the sheet is up.
    ModalCover {
        active: sheet.visible && backdrop.opacity > 0
        veil: backdrop.opacity
    }

    Rectangle {
        id: backdrop
        objectName: "missionSheetBackdrop"
        anchors.fill: parent
        color: "black"
        opacity: sheet.backdropOpacity * (sheetController.openHeight > 0 ? face.shown / sheetController.openHeight : 0)
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: {
                sheet.backdropTapped()
                if (sheet.closeOnBackdropTap)
                    sheetController.close()
            }
        }
    }

    Item {
        id: face
        objectName: "missionSheet"
        // The animated part of the sheet above the bottom edge.
        property real shown: sheetController.visibleHeight
        Behavior on shown {
            enabled: !grab.active
            NumberAnimation {
                duration: 260
                easing.type: Easing.OutCubic
                onRunningChanged: if (!running) sheetController.settled()
            }
        }
        onShownChanged: if (shown <= 0 && !sheetController.opened && !grab.active) sheetController.settled()

        width: sheet.width
        height: sheetController.openHeight
        y: sheet.height - shown
        visible: shown > 0

        Rectangle {
            anchors.fill: parent
            radius: sheet.cornerRadius
            color: "white"
        }
        // Square bottom corners: only the top ones are round.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Math.min(parent.height, sheet.cornerRadius)
            color: "white"
        }
        // Taps on the sheet stay on it.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        Item {
            id: body
            anchors.fill: parent
            anchors.topMargin: sheet.showHandle ? 20 : 0
            clip: true
        }

        Rectangle {
            visible: sheet.showHandle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 40
            height: 4
            radius: 2
            color: Theme.panelHandle
        }

        // The top strip is the drag area; the content below keeps its own scrolling.
        Item {
            objectName: "missionSheetGrip"
            width: parent.width
            height: 28
            z: 2
            DragHandler {
                id: grab
                target: null
                xAxis.enabled: false
                onTranslationChanged: if (active) sheetController.dragTo(translation.y)
                onActiveChanged: {
                    if (active)
                        return
                    sheetController.release(centroid.velocity.y)
                    // Dragged all the way down: nothing is left to animate.
                    if (!sheetController.opened && face.shown <= 0)
                        sheetController.settled()
                }
            }
        }
    }
}
