// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// Single-choice drop-down. It keeps no choice of its own: the owner stores
// the chosen item and passes it back as `value`. Read-only drop-downs show
// no arrow and never open.
Column {
    id: root

    property string label: ""
    property string hint: ""
    property color hintColor: Theme.dropdownHint
    property int selectedFontWeight: 500
    property var value: undefined
    property var items: []
    property var itemLabel: function (item) { return item === undefined || item === null ? "" : String(item) }
    property var itemEquals: function (a, b) { return a === b }
    property bool readOnly: false
    // NaN: natural height for the field and the rows.
    property real fieldHeight: NaN
    property color backgroundColor: "white"
    property color borderColor: Theme.withAlpha(Theme.outline, 0.5)
    property real borderRadius: Theme.dropdownRadius

    readonly property bool hasValue: value !== undefined && value !== null
    readonly property alias open: controller.open

    // The owner's change handler; also called once with the starting value.
    signal valueChosen(var item)

    // Same as a tap on the field.
    function toggle() { controller.toggle() }

    spacing: 3
    // The list goes with the field.
    onVisibleChanged: if (!visible) controller.dismiss()
    Component.onDestruction: controller.dismiss()

    StyledDropdownController {
        id: controller
        interactive: !root.readOnly
        onChosen: index => root.valueChosen(root.items[index])
        onOpenChanged: {
            if (open && !root.visible) {
                dismiss()
            } else if (open) {
                box.hadFocus = box.activeFocus
                const top = root.mapToItem(null, 0, 0).y
                listPopup.maxHeight = controller.listHeight(root.Window.height, top, root.height)
                listPopup.open()
            } else {
                listPopup.close()
            }
        }
    }

    // The starting value is reported once, after the first frame.
    Connections {
        target: root.Window.window
        enabled: !root._reported
        function onFrameSwapped() {
            root._reported = true
            if (controller.takeInitialReport(root.hasValue))
                root.valueChosen(root.value)
        }
    }
    property bool _reported: false

    Text {
        objectName: "dropdownLabel"
        textFormat: Text.PlainText
        visible: root.label.length > 0
        // As wide as the field, so that the alignment (mirrored right to left) puts it at the start.
        width: box.width
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        text: root.label
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: 600
        color: Theme.textMuted
    }

    Rectangle {
        id: box
        objectName: "dropdownField"
        width: root.width > 0 ? root.width : implicitWidth
        implicitWidth: 220
        implicitHeight: isNaN(root.fieldHeight) ? Math.max(44, fieldText.implicitHeight + 28) : root.fieldHeight
        radius: root.borderRadius
        color: root.backgroundColor
        border.width: 1
        border.color: controller.open ? Theme.primary
                    : boxArea.containsMouse && !root.readOnly ? Theme.withAlpha(Theme.primary, 0.6) : root.borderColor
        Behavior on border.color { ColorAnimation { duration: Theme.animationMs } }

        Text {
            id: fieldText
            objectName: "dropdownText"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: arrow.visible ? arrow.left : parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: arrow.visible ? 4 : 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.hasValue ? root.itemLabel(root.value) : controller.placeholder(root.hint, root.label)
            color: root.hasValue ? Theme.textStrong : root.hintColor
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: root.hasValue ? root.selectedFontWeight : 400
            lineHeight: 1.2
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }

        Icon {
            id: arrow
            objectName: "dropdownArrow"
            visible: !root.readOnly
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            name: controller.open ? "expand_less" : "expand_more"
            size: 22
            color: Theme.primary
        }

        // Reached with Tab; Space, Enter or Down opens the list.
        activeFocusOnTab: !root.readOnly
        // Had the keyboard when the list opened: it gets it back, or hands it on, once closed.
        property bool hadFocus: false
        Keys.onSpacePressed: controller.toggle()
        Keys.onReturnPressed: controller.toggle()
        Keys.onEnterPressed: controller.toggle()
        Keys.onDownPressed: if (!controller.open) controller.toggle()
        FocusRing {}

        MouseArea {
            id: boxArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: root.readOnly ? Qt.ArrowCursor : Qt.PointingHandCursor
            onClicked: controller.toggle()
        }
    }

    Popup {
        id: listPopup

        property real maxHeight: 300

        // A transparent modal layer takes every tap outside the list.
        modal: true
        dim: false
        padding: 1
        y: box.height + 2
        x: 0
        width: box.width
        height: Math.min(list.contentHeight + 2, maxHeight)
        focus: true // takes the keyboard, so that Escape closes it
        // Closed on the release, not the press: a list gone at the press lets the rest of that
        // tap reach the page beneath, whose veil then closes the whole form.
        closePolicy: Popup.CloseOnReleaseOutside | Popup.CloseOnEscape
        onClosed: {
            controller.dismiss()
            const next = controller.focusAfterClose(box.hadFocus)
            box.hadFocus = false
            if (next === StyledDropdownController.Next) {
                const following = box.nextItemInFocusChain(true)
                if (following && following !== box)
                    following.forceActiveFocus(Qt.TabFocusReason)
            } else if (next === StyledDropdownController.Field) {
                box.forceActiveFocus(Qt.TabFocusReason)
            }
        }
        parent: box

        background: Rectangle {
            color: "white"
            radius: root.borderRadius
            border.color: Theme.primary
            border.width: 1
            Rectangle {
                z: -1
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: -4
                radius: parent.radius
                color: Qt.rgba(0, 0, 0, 0.08)
            }
        }

        contentItem: ListView {
            id: list
            // The popup lives in the overlay, outside the page's mirroring.
            LayoutMirroring.enabled: root.LayoutMirroring.enabled
            LayoutMirroring.childrenInherit: true
            clip: true
            model: root.items
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            // The keyboard marks a row with the arrows and takes it with Enter.
            focus: true
            Keys.onDownPressed: controller.moveHovered(1, count)
            Keys.onUpPressed: controller.moveHovered(-1, count)
            Keys.onReturnPressed: controller.chooseHovered()
            Keys.onEnterPressed: controller.chooseHovered()
            Connections {
                target: controller
                function onHoveredIndexChanged() {
                    if (controller.hoveredIndex >= 0)
                        list.positionViewAtIndex(controller.hoveredIndex, ListView.Contain)
                }
            }

            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                readonly property bool chosen: root.hasValue && root.itemEquals(modelData, root.value)
                readonly property bool hovered: controller.hoveredIndex === index && !chosen
                readonly property bool first: index === 0
                readonly property bool last: index === list.count - 1

                width: ListView.view.width
                height: isNaN(root.fieldHeight) ? Math.max(40, rowText.implicitHeight + 10) : root.fieldHeight
                color: "transparent"

                // Fill with only the outer corners rounded.
                Rectangle {
                    anchors.fill: parent
                    radius: row.first || row.last ? Math.max(0, root.borderRadius - 1) : 0
                    color: row.chosen ? Theme.primary : row.hovered ? Theme.withAlpha(Theme.primary, 0.10) : "transparent"
                    Rectangle {
                        visible: parent.radius > 0 && !(row.first && row.last)
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: parent.radius
                        y: row.first ? parent.height - height : 0
                        color: parent.color
                    }
                }

                Text {
                    id: rowText
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    text: root.itemLabel(row.modelData)
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: row.chosen || row.hovered ? 600 : 400
                    color: row.chosen ? "white" : row.hovered ? Theme.primary : Theme.textStrong
                }

                Rectangle {
                    visible: !row.last
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.withAlpha(Theme.primary, 0.35)
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onEntered: controller.hoveredIndex = row.index
                    onExited: if (controller.hoveredIndex === row.index) controller.hoveredIndex = -1
                    onClicked: controller.choose(row.index)
                }
            }
        }
    }
}
