// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared

// The gallery at full size, one picture at a time with previous and next; wheel to zoom.
Popup {
    id: viewer

    property var images: []
    property int position: 0
    readonly property var current: images.length > 0 ? images[Math.min(position, images.length - 1)] : null

    function openAt(list, start) {
        images = list
        position = Math.max(0, Math.min(start, list.length - 1))
        zoom.scale = 1
        open()
    }

    parent: T.Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: parent ? parent.width * 0.8 : 640
    height: parent ? parent.height * 0.8 : 480
    padding: 0
    focus: true // takes the keyboard, so that Escape closes it
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.75) }
    background: Item {}

    contentItem: Item {
        clip: true
        Item {
            id: zoom
            anchors.fill: parent
            NetworkImageViewer {
                anchors.fill: parent
                visible: viewer.current !== null && viewer.current.path.length > 0
                path: viewer.current ? viewer.current.path : ""
                fillMode: Image.PreserveAspectFit
            }
            Image {
                anchors.fill: parent
                visible: viewer.current !== null && viewer.current.url.length > 0
                source: viewer.current ? viewer.current.url : ""
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }
        WheelHandler {
            onWheel: function (event) {
                zoom.scale = Math.max(1, Math.min(4, zoom.scale * (event.angleDelta.y > 0 ? 1.15 : 1 / 1.15)))
            }
        }
        RoundButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: viewer.position > 0
            onClicked: { viewer.position -= 1; zoom.scale = 1 }
            contentItem: ProfileIcon { name: "prev"; size: 20 }
        }
        RoundButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: viewer.position < viewer.images.length - 1
            onClicked: { viewer.position += 1; zoom.scale = 1 }
            contentItem: ProfileIcon { name: "chevron"; size: 20 }
        }
    }
}
