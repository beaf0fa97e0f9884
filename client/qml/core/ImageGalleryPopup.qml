// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Core
import "MissionIcons.js" as MissionIcons

// The pictures of a mission, a pin or a form, one page each, zoomable, with arrows. Back-end
// paths are fetched with the bearer token; local urls (pictures not yet uploaded) are shown
// as they are, so one list may hold both.
Popup {
    id: popup

    property alias pictures: gallery.pictures
    property alias startIndex: gallery.startIndex
    readonly property alias gallery: gallery

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 0
    width: Math.min(600, (parent ? parent.width : 600) - 24)
    height: Math.min(400, (parent ? parent.height : 400) - 24)
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }
    background: Rectangle { radius: 12; color: "white" }

    onAboutToShow: pages.positionViewAtIndex(gallery.currentIndex, ListView.Beginning)

    ImageGalleryModel { id: gallery }

    contentItem: Item {
        clip: true

        ListView {
            id: pages
            objectName: "galleryPages"
            anchors.fill: parent
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 300
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: gallery.pictures
            currentIndex: gallery.currentIndex
            // A swipe moves the arrows' index too.
            onCurrentIndexChanged: gallery.currentIndex = currentIndex

            delegate: Flickable {
                id: page
                required property string modelData
                required property int index
                width: pages.width
                height: pages.height
                contentWidth: width * zoom
                contentHeight: height * zoom
                // Scrolling stops while two fingers pinch.
                interactive: zoom > 1 && !pinch.active
                clip: true
                property real zoom: 1

                WheelHandler {
                    onWheel: event => {
                        const next = page.zoom * (event.angleDelta.y > 0 ? 1.2 : 1 / 1.2)
                        page.zoom = Math.max(1, Math.min(3, next))
                    }
                }
                PinchHandler {
                    id: pinch
                    target: null
                    // Zoomed in, the page scrolls: a second finger takes the touch from the scrolling.
                    grabPermissions: PointerHandler.CanTakeOverFromAnything
                    // Qt 6.4's scale carries over from one pinch to the next and its change signal
                    // has no argument: each pinch scales the zoom it started from by its own ratio.
                    property real startZoom: 1
                    property real startScale: 1
                    onActiveChanged: {
                        if (active) {
                            startZoom = page.zoom
                            startScale = scale
                        }
                    }
                    onScaleChanged: {
                        if (active && startScale > 0)
                            page.zoom = Math.max(1, Math.min(3, startZoom * scale / startScale))
                    }
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    acceptedButtons: Qt.LeftButton
                    onDoubleTapped: page.zoom = page.zoom > 1 ? 1 : 2
                }

                Item {
                    width: page.contentWidth
                    height: page.contentHeight

                    NetworkImageViewer {
                        id: remote
                        anchors.fill: parent
                        visible: !gallery.isLocal(page.modelData)
                        path: visible ? page.modelData : ""
                        fillMode: Image.PreserveAspectFit
                    }
                    Image {
                        id: local
                        anchors.fill: parent
                        visible: gallery.isLocal(page.modelData)
                        source: visible ? page.modelData : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    BoundLoader {
                        anchors.centerIn: parent
                        active: local.visible && local.status === Image.Error
                        sourceComponent: ImageErrorBox { width: 120; height: 120 }
                    }
                    Spinner {
                        anchors.centerIn: parent
                        running: visible
                        visible: (remote.visible && remote.status === Image.Loading)
                                 || (local.visible && local.status === Image.Loading)
                    }
                }
            }
        }

        Repeater {
            model: [{ "name": "galleryPrevious", "icon": "chevron_left", "shown": gallery.hasPrevious, "left": true },
                    { "name": "galleryNext", "icon": "chevron_right", "shown": gallery.hasNext, "left": false }]
            delegate: Rectangle {
                id: arrow
                required property var modelData
                objectName: modelData.name
                visible: modelData.shown
                anchors.verticalCenter: parent.verticalCenter
                x: modelData.left ? 8 : parent.width - width - 8
                width: 26
                height: 26
                radius: 6
                color: Theme.arrowButtonFill
                MapIcon {
                    anchors.centerIn: parent
                    size: 16
                    color: Theme.smallButtonIcon
                    path: MissionIcons.path(arrow.modelData.icon)
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: arrow.modelData.left ? gallery.previous() : gallery.next() }
            }
        }
    }
}
