// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Home
import "HomeIcons.js" as HomeIcons

// The category filter of the desktop and tablet home maps, below the square filter button.
// The desktop variant has a close icon and "clear all"; the tablet one a cancel button.
Popup {
    id: popup

    property HomeMapFilters filters: null
    property Item anchorItem: null
    property bool desktop: true
    readonly property color accent: Theme.accent
    // The popup lives in the overlay, outside the page's mirroring: it mirrors by itself.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    function openAt() {
        const w = parent ? parent.width : 0
        const h = parent ? parent.height : 0
        const a = anchorItem ? anchorItem.mapToItem(null, 0, 0) : Qt.point(0, 0)
        const box = Qt.rect(a.x, a.y, anchorItem ? anchorItem.width : 0, anchorItem ? anchorItem.height : 0)
        const origin = filters.categoryPopupOrigin(box, Qt.size(w, h))
        width = Math.max(280, Math.min(300, w - 16))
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
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 12
    T.Overlay.modal: Rectangle { color: Theme.shadow6 }

    background: Rectangle {
        radius: 12
        color: "white"
        border.color: Theme.shadow8
    }

    Connections {
        target: popup.filters
        function onApplyFinished(close) {
            if (close && popup.opened)
                popup.close()
        }
    }

    contentItem: Column {
        spacing: 10
        // The chips flow from the reading start, each with its box before its label.
        LayoutMirroring.enabled: popup.rightToLeft
        LayoutMirroring.childrenInherit: true

        Item {
            width: parent.width
            height: title.implicitHeight
            // Kept clear of the close button at its end (as much room at its start keeps it
            // centred); a long title takes a second line.
            Text {
                id: title
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: popup.desktop ? 28 : 0
                anchors.rightMargin: popup.desktop ? 28 : 0
                horizontalAlignment: popup.desktop ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.WordWrap
                text: qsTrId("filter_by_tasklora_categories")
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
                color: Theme.textTitle
            }
            MapIcon {
                objectName: "categoryClose"
                visible: popup.desktop
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                color: Theme.textMidGrey
                path: HomeIcons.path("close")
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: popup.close() }
            }
        }

        Flickable {
            width: parent.width
            height: 260
            contentHeight: chips.implicitHeight
            clip: true
            // The icons' shapes ignore the clip under the software renderer: a layer cuts them.
            layer.enabled: GraphicsInfo.api === GraphicsInfo.Software
            boundsBehavior: Flickable.StopAtBounds
            Flow {
                id: chips
                width: parent.width
                spacing: 8
                Repeater {
                    model: popup.filters ? popup.filters.categories : null
                    delegate: CategoryChip {
                        required property int index
                        required property string labelKey
                        required property bool selected
                        objectName: "categoryChip" + index
                        label: qsTrId(labelKey)
                        checked: selected
                        onToggled: popup.filters.toggleCategory(index)
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: applyButton.implicitHeight
            Button {
                objectName: "categoryLeftButton"
                anchors.left: parent.left
                flat: true
                text: popup.desktop ? qsTrId("clear_all") : qsTrId("Generic_Cancel")
                font.family: Theme.fontFamily
                palette.buttonText: Theme.textCaption
                onClicked: popup.desktop ? popup.filters.clearCategories() : popup.close()
            }
            SecondaryButton {
                id: applyButton
                objectName: "categoryApply"
                anchors.right: parent.right
                backgroundColor: popup.accent
                enabled: !!popup.filters && popup.filters.categoryApplyEnabled && !popup.filters.applying
                text: qsTrId("Apply")
                onClicked: popup.filters.applyCategories()
            }
        }
    }
}
