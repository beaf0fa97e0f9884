// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Client

// The edit panel over the missions list: edit mode, or requests-only for "missionLinks".
// Wide windows only; a narrow window shows nothing over the list.
Item {
    id: page

    property RoutePage routePage: null
    readonly property var args: routePage ? routePage.arguments : ({})
    readonly property string missionId: args && args.missionId ? args.missionId : ""
    property bool viewOnly: false
    readonly property bool requestsOnly: !!(args && args.requestsOnly)
    readonly property var mode: MissionFormLogic.editMode(viewOnly, requestsOnly)
    readonly property bool mobile: ResponsiveLayout.widthClassOf(Window.width) === ResponsiveLayout.Mobile
    property bool saving: false

    onMissionIdChanged: if (missionId.length > 0) MissionProvider.openMission(missionId)
    Component.onCompleted: if (missionId.length > 0) MissionProvider.openMission(missionId)

    Connections {
        target: MissionProvider
        function onStateChanged() {
            if (!titleField.activeFocus && titleField.text !== MissionProvider.title)
                titleField.text = MissionProvider.title
            if (!descriptionField.activeFocus && descriptionField.text !== MissionProvider.description)
                descriptionField.text = MissionProvider.description
        }
        function onOperationSucceeded(operation) {
            if (operation === "updateMission") {
                page.saving = false
                doneDialog.title = qsTrId("mission_updated_successfully")
                doneDialog.open()
            } else if (operation === "deleteMission") {
                Router.goNamed("myMissions")
            }
        }
        function onOperationFailed(operation, message) {
            if (operation !== "updateMission" && operation !== "deleteMission")
                return
            page.saving = false
            doneDialog.title = "Error"
            doneDialog.message = message
            doneDialog.open()
        }
    }

    Rectangle { anchors.fill: parent; visible: !page.mobile; color: "black"; opacity: 0.4 }

    Rectangle {
        visible: !page.mobile
        color: "white"
        radius: 16
        width: Math.min(400, page.width - 16)
        height: page.height - 16
        x: page.LayoutMirroring.enabled ? 8 : page.width - width - 8
        y: 8

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Label { Layout.fillWidth: true; text: qsTrId(page.mode.headerTitle); font.bold: true; font.pixelSize: 18; elide: Text.ElideRight }
                ToolButton { text: "\u2715"; onClicked: Router.goNamed("myMissions") }
            }
            BusyIndicator { Layout.alignment: Qt.AlignCenter; visible: MissionProvider.isLoading; running: visible }
            ScrollView {
                id: scroller
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !MissionProvider.isLoading
                contentWidth: availableWidth
                ColumnLayout {
                    width: scroller.availableWidth
                    spacing: 8
                    TextArea {
                        id: titleField
                        objectName: "updateMissionTitle"
                        Layout.fillWidth: true
                        wrapMode: TextEdit.Wrap
                        readOnly: page.mode.readOnly
                        font.bold: true
                    }
                    StyledDropdown {
                        Layout.fillWidth: true
                        visible: !page.mode.requestsOnly
                        readOnly: page.mode.readOnly
                        items: MissionFormLogic.acceptedCategories()
                        value: MissionProvider.category.length > 0 ? MissionProvider.category : undefined
                        itemLabel: function (item) { return item ? qsTrId(MissionFormLogic.categoryLabelKey(item)) : "" }
                        onValueChosen: (item) => { if (item) MissionProvider.category = item }
                    }
                    TextArea {
                        id: descriptionField
                        Layout.fillWidth: true
                        Layout.minimumHeight: 96
                        visible: !page.mode.requestsOnly
                        readOnly: page.mode.readOnly
                        wrapMode: TextEdit.Wrap
                        placeholderText: qsTrId("generic_description")
                    }
                    Label {
                        visible: page.mode.showPlace
                        Layout.fillWidth: true
                        text: MissionProvider.address
                        elide: Text.ElideRight
                    }
                    Label { visible: !page.mode.requestsOnly; text: qsTrId("generic_attachments"); font.bold: true }
                    Flow {
                        Layout.fillWidth: true
                        visible: !page.mode.requestsOnly
                        spacing: 8
                        Repeater {
                            model: MissionProvider.media
                            Rectangle {
                                required property string modelData
                                visible: MissionProvider.deletedMediaIds.indexOf(modelData) < 0
                                width: 60; height: 60; radius: 8
                                color: "#FFECEFF1"
                                Text { anchors.centerIn: parent; text: "\u25A3"; font.pixelSize: 26; color: "#FF90A4AE" }
                                Rectangle {
                                    visible: page.mode.showStoredDelete
                                    anchors { top: parent.top; right: parent.right; margins: 4 }
                                    width: 22; height: 22; radius: 11
                                    color: Qt.rgba(0, 0, 0, 0.6)
                                    Text { anchors.centerIn: parent; text: "\u2715"; color: "white"; font.pixelSize: 12 }
                                    // Deferred: the stored photo goes at the next save.
                                    TapHandler { onTapped: MissionProvider.markMediaDeleted(modelData) }
                                }
                            }
                        }
                    }
                    LocalPhotos {
                        Layout.fillWidth: true
                        visible: !page.mode.requestsOnly
                        showAddTile: page.mode.showAddTile
                        onInvalidFiles: (kept) => { if (kept.length > 0) MissionProvider.startAddPhotos(kept) }
                    }
                }
            }
            Button {
                objectName: "updateMissionSave"
                Layout.alignment: Qt.AlignRight
                visible: page.mode.showSave
                enabled: !page.saving && !MissionProvider.isListLoading
                text: qsTrId("generic_save_change")
                onClicked: {
                    page.saving = true
                    MissionProvider.title = titleField.text.trim()
                    MissionProvider.description = descriptionField.text.trim()
                    MissionProvider.startUpdateMission()
                }
            }
        }
    }

    CustomPopupDialog {
        id: doneDialog
        dismissOnTapOutside: false
        closeDelay: 2000
    }
}
