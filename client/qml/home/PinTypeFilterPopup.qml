// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Shapes
import Tasklora.Shared
import Tasklora.Home
import "HomeIcons.js" as HomeIcons

// The pin-type filter of the desktop and tablet home maps, beside the chip that opened it.
// Each tick changes the selection at once; Apply reloads the map and then closes.
Popup {
    id: popup

    property HomeMapFilters filters: null
    property Item anchorItem: null
    readonly property color accent: Theme.accent
    // The popup lives in the overlay, outside the page's mirroring: it mirrors by itself.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    function openAt() {
        const w = parent ? parent.width : 0
        const h = parent ? parent.height : 0
        const a = anchorItem ? anchorItem.mapToItem(null, 0, 0) : Qt.point(0, 0)
        const box = Qt.rect(a.x, a.y, anchorItem ? anchorItem.width : 0, anchorItem ? anchorItem.height : 0)
        width = Math.min(Math.max(0.25 * w, 240), w - 16)
        const origin = filters.pinTypePopupOrigin(box, Qt.size(w, h), width, rightToLeft)
        x = Math.max(8, Math.min(origin.x, w - width - 8))
        y = Math.max(8, Math.min(origin.y, h - implicitHeight - 8))
        open()
    }

    parent: T.Overlay.overlay
    modal: true
    dim: true
    // Takes the keyboard, so that Escape closes it. `focus` alone gives the popup the focus only
    // within a window root that holds it: with nothing focused yet (a tour just skipped), the
    // keys would reach no one.
    focus: true
    onOpened: forceActiveFocus(Qt.PopupFocusReason)
    // A tap beside it leaves it open; Escape cancels, as its Cancel does.
    closePolicy: Popup.CloseOnEscape
    padding: 12
    implicitHeight: Math.min(contentColumn.implicitHeight + 24, 300 + 24)

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: "white"
        }
        // Points back at the chip that opened the popup: from the panel's start side.
        GuardedShape {
            objectName: "pinTypeArrow"
            x: popup.rightToLeft ? parent.width + 8 : -8 - 10
            y: parent.height - 16 - 20
            width: 10
            height: 20
            antialiasing: true
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillColor: "white"
                startX: popup.rightToLeft ? 0 : 10; startY: 0
                PathLine { x: popup.rightToLeft ? 10 : 0; y: 10 }
                PathLine { x: popup.rightToLeft ? 0 : 10; y: 20 }
                PathLine { x: popup.rightToLeft ? 0 : 10; y: 0 }
            }
        }
    }

    Connections {
        target: popup.filters
        function onApplyFinished(close) {
            if (close && popup.opened)
                popup.close()
        }
    }

    contentItem: Column {
        id: contentColumn
        spacing: 10
        // Each type mirrors as a whole (box, icon, label from the reading start), and so do the
        // grid's columns and the buttons.
        LayoutMirroring.enabled: popup.rightToLeft
        LayoutMirroring.childrenInherit: true

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("Filter_Pins")
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
            color: Theme.textTitle
        }

        Flickable {
            width: parent.width
            height: Math.max(80, Math.min(300 - 100, typeList.implicitHeight))
            contentHeight: typeList.implicitHeight
            clip: true
            // The icons' shapes ignore the clip under the software renderer: a layer cuts them.
            layer.enabled: GraphicsInfo.api === GraphicsInfo.Software
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: typeList
                width: parent.width
                spacing: 8

                Repeater {
                    model: popup.filters ? popup.filters.pinTypes : null
                    delegate: BoundLoader {
                        id: firstType
                        required property int index
                        required property string labelKey
                        required property color pinColor
                        required property string icon
                        required property bool selected
                        active: index === 0
                        visible: active
                        width: typeList.width
                        sourceComponent: FilterTypeRow {
                            row: firstType.index
                            label: qsTrId(firstType.labelKey)
                            typeColor: firstType.pinColor
                            iconName: firstType.icon
                            checked: firstType.selected
                            iconSize: 18
                            labelSize: 14
                            bold: true
                            onToggled: popup.filters.togglePinType(firstType.index)
                        }
                    }
                }

                Grid {
                    columns: 2
                    rowSpacing: 6
                    columnSpacing: 8
                    width: parent.width
                    Repeater {
                        model: popup.filters ? popup.filters.pinTypes : null
                        delegate: BoundLoader {
                            id: otherType
                            required property int index
                            required property string labelKey
                            required property color pinColor
                            required property string icon
                            required property bool selected
                            active: index > 0
                            visible: active
                            width: (typeList.width - 8) / 2
                            sourceComponent: FilterTypeRow {
                                row: otherType.index
                                label: qsTrId(otherType.labelKey)
                                typeColor: otherType.pinColor
                                iconName: otherType.icon
                                checked: otherType.selected
                                iconSize: 16
                                labelSize: 13
                                onToggled: popup.filters.togglePinType(otherType.index)
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: applyButton.implicitHeight
            Button {
                objectName: "pinTypeCancel"
                anchors.left: parent.left
                flat: true
                text: qsTrId("Generic_Cancel")
                font.family: Theme.fontFamily
                onClicked: popup.close()
            }
            SecondaryButton {
                id: applyButton
                objectName: "pinTypeApply"
                anchors.right: parent.right
                backgroundColor: popup.accent
                isLoading: popup.filters ? popup.filters.applying : false
                text: qsTrId("Apply")
                onClicked: popup.filters.applyPinTypes()
            }
        }
    }
}
