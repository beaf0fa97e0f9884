// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Mission

// One mission of the poster's list: a large card with its status chip and three actions on
// desktop and tablet, a compact card whose actions a swipe reveals on phones.
Item {
    id: card

    property bool mobile: false
    property bool tablet: false
    property string missionId: ""
    property string title: ""
    property string description: ""
    property string address: ""
    property string firstFileId: ""
    // The row's look and actions, decided by the list model.
    property string idText: ""
    property string createdDateText: ""
    property int statusTone: Tone.Neutral
    property string statusLabelKey: ""
    property string categoryLabelKey: ""
    property string categoryImage: ""
    property bool chipTappable: false
    property var swipeActions: []
    property real swipeExtent: 0.4

    readonly property color statusColor: Theme.toneColor(statusTone)
    readonly property string statusLabel: statusLabelKey.length > 0 ? qsTrId(statusLabelKey) : ""

    signal openRequested()
    signal editRequested()
    signal requestsRequested()
    signal deleteRequested()
    signal doneRequested()
    signal chipTapped(Item chip)

    component InfoRow: Row {
        property string iconText: ""
        property alias text: label.text
        spacing: 6
        width: parent ? parent.width : 0
        Text { textFormat: Text.PlainText; text: parent.iconText; font.pixelSize: 13; color: Theme.textCaption }
        // Set, so that a mirrored row puts Latin text beside its icon too.
        Text {
            id: label
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.textDetail
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            width: parent.width - 24
        }
    }

    // --- desktop and tablet ---------------------------------------------------------------
    Rectangle {
        id: large
        visible: !card.mobile
        anchors.fill: parent
        radius: card.tablet ? 18 : 8
        color: !card.tablet && hover.hovered ? Theme.cardHover : "white"
        border.color: card.tablet ? Theme.shadow8 : Theme.primaryTint30
        HoverHandler { id: hover }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: card.openRequested() }

        Column {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6

            Row {
                id: header
                width: parent.width
                height: 32
                spacing: 8
                Text {
                    id: idLabel
                    textFormat: Text.PlainText
                    text: card.idText
                    font.pixelSize: card.tablet ? 22 : 17; font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    textFormat: Text.PlainText
                    text: card.title
                    width: header.width - idLabel.width - chip.width - 16
                    // Mirrored with the layout: Latin titles also start at the reading edge.
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font.pixelSize: card.tablet ? 22 : 17
                    font.weight: card.tablet ? Font.DemiBold : Font.Bold
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    id: chip
                    objectName: "missionStatusChip"
                    readonly property bool tappable: card.chipTappable
                    // At least 85 on the desktop, wider for a label that needs it ("Pending
                    // validation"), which the box would otherwise cut at both ends.
                    width: card.tablet ? chipText.implicitWidth + 32 : Math.max(85, chipText.implicitWidth + 16)
                    height: card.tablet ? chipText.implicitHeight + 16 : 30
                    radius: card.tablet ? 10 : 8
                    color: card.statusColor
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        id: chipText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: card.statusLabel
                        color: "white"
                        font.pixelSize: card.tablet ? 15 : 12
                        font.bold: card.tablet
                        font.weight: card.tablet ? Font.Bold : (chip.tappable ? Font.DemiBold : Font.Normal)
                    }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        enabled: chip.tappable
                        onTapped: card.chipTapped(chip)
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.separator }

            Row {
                id: body
                width: parent.width
                height: parent.height - header.height - 13 - actions.height
                spacing: 10
                clip: true
                Item {
                    id: cardPicture
                    width: card.tablet ? Math.min(150, body.height) : Math.min(200, body.height * 1.4)
                    height: card.tablet ? Math.min(150, body.height) : body.height
                    clip: true
                    Image {
                        anchors.fill: parent
                        visible: card.firstFileId.length === 0
                        source: visible ? card.categoryImage : ""
                        mipmap: true
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    NetworkImageViewer {
                        anchors.fill: parent
                        visible: card.firstFileId.length > 0
                        path: visible ? "mission/" + card.missionId + "/attachement/" + card.firstFileId + "/download" : ""
                    }
                }
                Column {
                    // Not from x: a right-to-left row places its children from their widths.
                    width: body.width - cardPicture.width - catImage.width - 2 * body.spacing
                    spacing: 4
                    InfoRow { iconText: "\u{1F4CD}"; text: card.address }
                    InfoRow { iconText: "\u{1F4C5}"; text: card.createdDateText }
                    InfoRow { iconText: "\u{1F6E0}"; text: card.categoryLabelKey.length > 0 ? qsTrId(card.categoryLabelKey) : "" }
                    Text {
                        textFormat: Text.PlainText
                        visible: !card.tablet
                        width: parent.width
                        text: card.description
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.textCaption
                        font.pixelSize: 13
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                    }
                }
                Image {
                    id: catImage
                    width: card.tablet ? 55 : 60
                    height: width
                    source: card.categoryImage
                    // Decoded at the size shown: the GPU's plain scaling frays the outlines.
                    sourceSize: Qt.size(width, height)
                    fillMode: Image.PreserveAspectFit
                }
            }

            Row {
                id: actions
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: card.tablet ? 48 : 24
                IconActionButton {
                    objectName: "missionDeleteButton"
                    iconName: "delete"; color: Theme.danger; caption: qsTrId("delete_tasklora")
                    onClicked: card.deleteRequested()
                }
                IconActionButton {
                    iconName: "edit"; color: Theme.primary; caption: qsTrId("edit_Tasklora")
                    onClicked: card.editRequested()
                }
                IconActionButton {
                    objectName: "missionRequestsButton"
                    iconName: "inbox"; color: Theme.accent; caption: qsTrId("view_Requests")
                    onClicked: card.requestsRequested()
                }
            }
        }
    }

    // --- phones ----------------------------------------------------------------------------
    SwipeDelegate {
        id: compact
        visible: card.mobile
        anchors.fill: parent
        padding: 10
        onClicked: card.openRequested()
        background: Rectangle { radius: 22; color: "white" }
        contentItem: Row {
            spacing: 10
            Image {
                width: 50; height: 50
                source: card.categoryImage
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectCrop
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                width: compact.availableWidth - 60 - pill.width - 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: card.title
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 15
                    font.bold: true
                    elide: Text.ElideRight
                }
                InfoRow { iconText: "\u{1F4C5}"; text: card.createdDateText }
                InfoRow { iconText: "\u{1F6E0}"; text: card.categoryLabelKey.length > 0 ? qsTrId(card.categoryLabelKey) : "" }
            }
            Rectangle {
                id: pill
                anchors.verticalCenter: parent.verticalCenter
                width: pillRow.implicitWidth + 16
                height: pillRow.implicitHeight + 8
                radius: height / 2
                color: Qt.rgba(card.statusColor.r, card.statusColor.g, card.statusColor.b, 0.15)
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 4
                    Icon { name: "done"; size: 14; color: card.statusColor }
                    Text { textFormat: Text.PlainText; text: card.statusLabel; color: card.statusColor; font.pixelSize: 11; font.bold: true }
                }
            }
        }
        swipe.left: Row {
            height: compact.height
            width: compact.width * card.swipeExtent
            Repeater {
                model: card.swipeActions
                delegate: Item {
                    required property string modelData
                    readonly property bool isDone: modelData === "generic_Done"
                    width: parent.width / Math.max(1, card.swipeActions.length)
                    height: parent.height
                    Column {
                        anchors.centerIn: parent
                        spacing: 4
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: parent.parent.isDone ? "done" : "delete"
                            color: parent.parent.isDone ? Theme.success : Theme.danger
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: qsTrId(parent.parent.modelData)
                            color: parent.parent.isDone ? Theme.success : Theme.danger
                            font.pixelSize: 12
                        }
                    }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: {
                            compact.swipe.close()
                            if (parent.isDone)
                                card.doneRequested()
                            else
                                card.deleteRequested()
                        }
                    }
                }
            }
        }
    }
}
