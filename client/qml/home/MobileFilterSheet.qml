// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Home
import "HomeIcons.js" as HomeIcons

// The mobile home map's filters: one sheet from the bottom with a tab for the pin types
// and one for the categories. Apply reloads the map and closes the sheet.
Drawer {
    id: sheet

    property HomeMapFilters filters: null
    property int tab: 0
    readonly property color accent: Theme.accent
    // The sheet lives in the overlay, outside the page's mirroring: it mirrors by itself.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    height: sheetColumn.implicitHeight + 24
    modal: true
    dim: true
    interactive: true
    // Takes the keyboard, so that Escape closes it also when nothing held the focus before.
    focus: true
    onOpened: forceActiveFocus(Qt.PopupFocusReason)

    background: Rectangle {
        color: "white"
        radius: 22
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 22
            color: "white"
        }
    }

    Connections {
        target: sheet.filters
        function onApplyFinished(close) {
            if (close && sheet.opened)
                sheet.close()
        }
    }

    Column {
        id: sheetColumn
        x: 16
        y: 10
        width: sheet.width - 32
        spacing: 12
        // The tabs, each type's row (icon and label at the reading start, box at the end), the
        // chips and the buttons read from the language's side.
        LayoutMirroring.enabled: sheet.rightToLeft
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: Theme.sheetHandle
        }

        Row {
            width: parent.width
            Repeater {
                model: [qsTrId("Filter_Pins"), qsTrId("filter_by_tasklora_categories")]
                delegate: Item {
                    id: tabCell
                    required property int index
                    required property string modelData
                    objectName: "mobileFilterTab" + index
                    width: sheetColumn.width / 2
                    height: 36
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: tabCell.modelData
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.weight: sheet.tab === tabCell.index ? Font.DemiBold : Font.Medium
                        color: sheet.tab === tabCell.index ? sheet.accent : Theme.textMidGrey
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: sheet.tab === tabCell.index ? sheet.accent : "transparent"
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: sheet.tab = tabCell.index }
                }
            }
        }

        Item {
            width: parent.width
            height: 320

            ListView {
                anchors.fill: parent
                visible: sheet.tab === 0
                clip: true
                // The icons' shapes ignore the clip under the software renderer: a layer cuts them.
                layer.enabled: GraphicsInfo.api === GraphicsInfo.Software
                spacing: 8
                model: sheet.filters ? sheet.filters.pinTypes : null
                delegate: Rectangle {
                    id: typeRow
                    required property int index
                    required property string labelKey
                    required property color pinColor
                    required property string icon
                    required property bool selected
                    objectName: "mobileTypeRow" + index
                    width: ListView.view.width
                    height: 50
                    radius: 10
                    color: selected ? Qt.rgba(sheet.accent.r, sheet.accent.g, sheet.accent.b, 0.07) : Theme.optionBackground
                    border.width: 1
                    border.color: selected ? Qt.rgba(sheet.accent.r, sheet.accent.g, sheet.accent.b, 0.4) : Theme.optionBorder

                    Rectangle {
                        id: typeIcon
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 34
                        height: 34
                        radius: 8
                        color: Qt.rgba(typeRow.pinColor.r, typeRow.pinColor.g, typeRow.pinColor.b, 0.12)
                        MapIcon {
                            anchors.centerIn: parent
                            size: 18
                            color: typeRow.pinColor
                            path: HomeIcons.path(typeRow.icon)
                        }
                    }
                    Text {
                        objectName: "mobileTypeLabel" + typeRow.index
                        textFormat: Text.PlainText
                        anchors.left: typeIcon.right
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(typeRow.labelKey)
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: typeRow.selected ? Font.DemiBold : Font.Normal
                        color: typeRow.selected ? sheet.accent : Theme.textTitle
                    }
                    Rectangle {
                        objectName: "mobileTypeBox" + typeRow.index
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        radius: 6
                        color: typeRow.selected ? sheet.accent : "transparent"
                        border.width: typeRow.selected ? 0 : 1.5
                        border.color: Theme.textMidGrey
                        Behavior on color { ColorAnimation { duration: 150 } }
                        MapIcon {
                            anchors.centerIn: parent
                            size: 16
                            visible: typeRow.selected
                            color: "white"
                            path: HomeIcons.path("check")
                        }
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: sheet.filters.togglePinType(typeRow.index) }
                }
            }

            Flickable {
                anchors.fill: parent
                visible: sheet.tab === 1
                clip: true
                // The icons' shapes ignore the clip under the software renderer: a layer cuts them.
                layer.enabled: GraphicsInfo.api === GraphicsInfo.Software
                contentHeight: chips.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Flow {
                    id: chips
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: sheet.filters ? sheet.filters.categories : null
                        delegate: CategoryChip {
                            required property int index
                            required property string labelKey
                            required property bool selected
                            objectName: "categoryChip" + index
                            label: qsTrId(labelKey)
                            checked: selected
                            boxSize: 16
                            animated: true
                            onToggled: sheet.filters.toggleCategory(index)
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 12
            SecondaryButton {
                objectName: "mobileFilterCancel"
                buttonWidth: (parent.width - 12) / 2
                borderRadius: 12
                backgroundColor: Theme.neutralButton
                textColor: Theme.textDarkGrey
                text: qsTrId("Generic_Cancel")
                onClicked: sheet.close()
            }
            SecondaryButton {
                objectName: "mobileFilterApply"
                buttonWidth: (parent.width - 12) / 2
                borderRadius: 12
                backgroundColor: sheet.accent
                isLoading: sheet.filters ? sheet.filters.applying : false
                text: qsTrId("Apply")
                onClicked: sheet.filters.applyMobile()
            }
        }
    }
}
