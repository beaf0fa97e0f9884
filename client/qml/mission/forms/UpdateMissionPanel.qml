// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder and the router)
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The poster's own mission in a 400-wide card: edit mode (fields, photos, save), view-only
// (fixed fields with the place) or requests-only. The decisions are the model's.
Rectangle {
    id: panel
    objectName: "updateMissionPanel"

    property string missionId: ""
    property bool viewOnly: false
    property bool requestsOnly: false
    // The route page, for the requests of the mission.
    property RoutePage routePage: null
    // Set when the page around draws its own close icon in the top end corner.
    property bool hostCloses: false
    readonly property alias formModel: editModel

    radius: 16
    color: "white"
    border.color: Theme.shadow8

    UpdateMissionFormModel {
        id: editModel
        missionId: panel.missionId
        routePage: panel.routePage
        viewOnly: panel.viewOnly
        requestsOnly: panel.requestsOnly
        mobile: false
        onFieldsFilled: (title, description) => {
            titleField.text = title
            descriptionField.text = description
        }
        onNavigateRequested: route => Router.goNamed(route)
    }
    Component.onCompleted: editModel.start()
    onMissionIdChanged: editModel.start()

    // Taps on the card stay on it.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        Text {
            textFormat: Text.PlainText
            objectName: "updateMissionHeader"
            anchors.centerIn: parent
            width: parent.width - 2 * (actions.width + 16)
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId(editModel.headerTitle)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: Theme.secondary
            elide: Text.ElideRight
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: panel.hostCloses ? 48 : 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            PanelIconButton {
                objectName: "updateMissionShare"
                iconPath: MissionIcons.path("share")
                onClicked: editModel.share()
            }
            PanelIconButton {
                objectName: "updateMissionClose"
                visible: !panel.hostCloses
                iconPath: MissionIcons.path("close")
                onClicked: editModel.close()
            }
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: editModel.loading
    }
    Text {
        objectName: "updateMissionNotFound"
        anchors.centerIn: parent
        visible: !editModel.loading && !editModel.hasMission
        text: qsTrId("mission_not_found")
        font.family: Theme.fontFamily
        font.pixelSize: 16
        color: Theme.textMidGrey
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !editModel.loading && editModel.hasMission && !editModel.showRequests
        contentHeight: content.implicitHeight + 80
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: 20
            width: scroller.width - 40
            spacing: 12

            FormTextArea {
                id: titleField
                objectName: "updateMissionTitle"
                Layout.fillWidth: true
                placeholderText: "Title"
                font.bold: true
                readOnly: editModel.fieldsReadOnly
                onTextChanged: if (!readOnly) editModel.titleEdited(text)
            }
            StyledDropdown {
                objectName: "updateMissionCategory"
                Layout.fillWidth: true
                label: qsTrId("generic_category")
                fieldHeight: 40
                borderRadius: 10
                readOnly: editModel.fieldsReadOnly
                items: MissionFormLogic.acceptedCategories()
                value: editModel.category.length > 0 ? editModel.category : undefined
                itemLabel: function (item) { return item ? qsTrId(MissionFormLogic.categoryLabelKey(item)) : "" }
                onValueChosen: item => { if (item) editModel.categoryChosen(item) }
            }
            FormTextArea {
                id: descriptionField
                objectName: "updateMissionDescription"
                Layout.fillWidth: true
                framed: false
                font.pixelSize: 12
                placeholderText: qsTrId("generic_description")
                readOnly: editModel.fieldsReadOnly
                onTextChanged: if (!readOnly) editModel.descriptionEdited(text)
            }
            RowLayout {
                visible: editModel.showPlace
                Layout.fillWidth: true
                spacing: 12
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
                    active: editModel.showPlace && editModel.hasMission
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
            Text {
                visible: editModel.storedPhotos.length > 0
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
                showStoredDelete: editModel.showStoredDelete
                showAddTile: editModel.showAddTile
            }
        }
    }

    BoundLoader {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: editModel.showRequests && panel.routePage !== null
        sourceComponent: MissionRequestsPanel { routePage: panel.routePage; showHeader: false }
    }

    FormButton {
        objectName: "updateMissionSave"
        visible: editModel.showSave && editModel.hasMission
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        enabled: editModel.saveEnabled
        text: qsTrId("update_tasklora")
        onClicked: editModel.save()
    }
}
