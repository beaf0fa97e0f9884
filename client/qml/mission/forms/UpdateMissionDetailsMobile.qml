// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The poster's own mission on a phone: a sheet with the tabs "requests" and
// "generic_details". The details edit the mission; stored photos are deleted at once here.
Rectangle {
    id: sheet
    objectName: "updateMissionSheet"

    property string missionId: ""
    // The route page, for the requests of the mission.
    property RoutePage routePage: null
    // Set when the page around draws its own close icon in the top end corner.
    property bool hostCloses: false
    readonly property alias formModel: editModel

    color: "white"
    radius: 20

    UpdateMissionFormModel {
        id: editModel
        missionId: sheet.missionId
        routePage: sheet.routePage
        mobile: true
        onFieldsFilled: (title, description) => {
            titleField.text = title
            descriptionField.text = description
        }
    }
    MissionDeleteModel {
        id: deleteModel
        missionId: sheet.missionId
        onConfirmDeleteRequested: confirmDelete.open()
        onDeleteFinished: confirmDelete.close()
    }
    Component.onCompleted: editModel.start()
    onMissionIdChanged: editModel.start()

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    // No grab bar of its own: the sheet it opens in draws one over its drag strip.
    Column {
        id: top
        width: parent.width
        topPadding: 8
        spacing: 6
        Item {
            width: parent.width
            height: 40
            Text {
                anchors.centerIn: parent
                width: parent.width - 2 * (sheet.hostCloses ? 96 : 56)
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("mission_details")
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
                color: Theme.secondary
                elide: Text.ElideRight
            }
            PanelIconButton {
                objectName: "updateMissionSheetShare"
                anchors.right: parent.right
                anchors.rightMargin: sheet.hostCloses ? 48 : 12
                anchors.verticalCenter: parent.verticalCenter
                iconPath: MissionIcons.path("share")
                onClicked: editModel.share()
            }
        }
        Row {
            id: tabs
            width: parent.width
            Repeater {
                model: ["requests", "generic_details"]
                Item {
                    id: tab
                    required property string modelData
                    required property int index
                    objectName: "updateMissionTab_" + modelData
                    width: tabs.width / 2
                    height: 42
                    readonly property bool selected: editModel.selectedTab === index
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId(tab.modelData)
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: parent.selected ? Font.DemiBold : Font.Normal
                        color: parent.selected ? Theme.accent : Theme.textMidGrey
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.selected ? 3 : 1
                        color: parent.selected ? Theme.accent : Theme.tabLine
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: editModel.selectedTab = tab.index }
                }
            }
        }
    }

    Item {
        id: body
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Spinner { anchors.centerIn: parent; visible: editModel.loading }
        Text {
            anchors.centerIn: parent
            visible: !editModel.loading && !editModel.hasMission
            text: qsTrId("mission_not_found")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textMidGrey
        }

        BoundLoader {
            anchors.fill: parent
            active: editModel.selectedTab === 0 && sheet.routePage !== null
            visible: !editModel.loading && editModel.hasMission
            sourceComponent: MissionRequestsPanel { routePage: sheet.routePage; showHeader: false; showTitle: false }
        }

        Flickable {
            id: details
            anchors.fill: parent
            visible: editModel.selectedTab === 1 && !editModel.loading && editModel.hasMission
            contentHeight: detailsColumn.implicitHeight + 100
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: detailsColumn
                x: 16
                y: 12
                width: details.width - 32
                spacing: 12

                FormTextArea {
                    id: titleField
                    objectName: "updateMissionSheetTitle"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("generic_title")
                    font.bold: true
                    onTextChanged: editModel.titleEdited(text)
                }
                StyledDropdown {
                    Layout.fillWidth: true
                    label: qsTrId("generic_category")
                    fieldHeight: 40
                    borderRadius: 10
                    items: MissionFormLogic.acceptedCategories()
                    value: editModel.category.length > 0 ? editModel.category : undefined
                    itemLabel: function (item) { return item ? qsTrId(MissionFormLogic.categoryLabelKey(item)) : "" }
                    onValueChosen: item => { if (item) editModel.categoryChosen(item) }
                }
                FormTextArea {
                    id: descriptionField
                    objectName: "updateMissionSheetDescription"
                    Layout.fillWidth: true
                    minimumLines: 3
                    font.pixelSize: 12
                    placeholderText: qsTrId("generic_description")
                    onTextChanged: editModel.descriptionEdited(text)
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 76
                    radius: 10
                    border.color: Theme.borderLight
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 10
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: editModel.address
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            font.bold: true
                            color: Theme.secondary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        BoundLoader {
                            active: editModel.hasMission
                            Layout.preferredWidth: 120
                            Layout.preferredHeight: 60
                            sourceComponent: MissionMapCard {
                                width: 120
                                height: 60
                                label: qsTrId("generic_Tap_For_View")
                                latitude: editModel.latitude
                                longitude: editModel.longitude
                                tileServer: editModel.tileServer
                            }
                        }
                    }
                }
                Text {
                    text: qsTrId("generic_attachments")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.secondary
                }
                LocalPhotos {
                    Layout.fillWidth: true
                    formModel: editModel
                    storedPhotos: editModel.storedPhotos
                    showStoredDelete: true
                    showAddTile: true
                }
                Item { Layout.preferredHeight: 12 }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    FormButton {
                        objectName: "updateMissionSheetDelete"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        fill: Theme.danger
                        enabled: !deleteModel.deleting
                        text: qsTrId("delete_tasklora")
                        onClicked: deleteModel.requestDelete()
                    }
                    FormButton {
                        objectName: "updateMissionSheetSave"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        enabled: editModel.saveEnabled
                        text: qsTrId("update_tasklora")
                        onClicked: editModel.save()
                    }
                }
            }
        }
    }

    CustomPopupDialog {
        id: confirmDelete
        objectName: "confirmDeleteMission"
        imageSource: AppAssets.url("content/images/remove_en.png")
        title: qsTrId("delete_tasklora")
        message: qsTrId("confirm_delete_tasklora")
        dismissOnTapOutside: false
        loading: deleteModel.deleting
        FormButton {
            fill: Theme.danger
            enabled: !deleteModel.deleting
            text: qsTrId("yes_remove")
            onClicked: deleteModel.confirmDelete()
        }
        FormButton {
            fill: Theme.neutralButton
            textColor: Theme.secondary
            enabled: !deleteModel.deleting
            text: qsTrId("no_keep_it")
            onClicked: confirmDelete.close()
        }
    }
}
