// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Client

// The add-mission form, as the desktop side panel or the mobile sheet's content. Checks run
// only at submission and mark every missing item at once; the holder refuses a second add
// while one runs and for 2 s after a failure.
Item {
    id: form

    property string returnRoute: "home"
    property bool mobile: false
    property bool showClose: true
    property string titleError: ""
    property string categoryError: ""
    property string locationError: ""
    property bool isSelectingLocation: false
    property var pendingPhotos: []

    function resetPlace() {
        MissionProvider.resetAddFormFields()
    }
    function cancel() {
        resetPlace()
        Router.goNamed(form.returnRoute)
    }
    function submit() {
        const title = titleField.text
        const checks = MissionFormLogic.validate(title, MissionProvider.category, MissionProvider.hasPlace)
        form.titleError = checks.titleError
        form.categoryError = checks.categoryError
        form.locationError = checks.locationError
        MissionProvider.title = title.trim()
        MissionProvider.description = descriptionField.text.trim()
        if (!checks.ok)
            return false
        MissionProvider.startAddMission()
        return true
    }
    function selectLocation() {
        if (form.isSelectingLocation)
            return
        form.isSelectingLocation = true
        searchDialog.openAt(MissionProvider.hasPlace, MissionProvider.placeLatitude, MissionProvider.placeLongitude)
    }

    Connections {
        target: MissionProvider
        function onMissionAdded(missionId, notice) {
            MissionProvider.loadMyMissions(0, 100)
            successDialog.open()
            leaveTimer.start()
        }
        function onMissionAddFailed(message) {
            errorDialog.message = qsTrId("failed_add_mission") + ": Exception: " + message
            errorDialog.open()
        }
    }
    Timer {
        id: leaveTimer
        interval: 2000
        onTriggered: {
            if (!form.mobile)
                form.resetPlace()
            Router.goNamed(form.returnRoute)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTrId("Add_mission")
                font.bold: true
                font.pixelSize: 18
                elide: Text.ElideRight
                horizontalAlignment: form.mobile ? Text.AlignHCenter : Text.AlignLeft
            }
            ToolButton {
                visible: !form.mobile && form.showClose
                text: "\u2715"
                onClicked: form.cancel()
            }
        }

        BusyIndicator {
            Layout.alignment: Qt.AlignCenter
            Layout.fillHeight: true
            visible: MissionProvider.isLoading
            running: visible
        }

        ScrollView {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !MissionProvider.isLoading
            contentWidth: availableWidth

            ColumnLayout {
                width: scroller.availableWidth
                spacing: 8

                Label { text: qsTrId("title_of_mission") + " <font color='red'>*</font>"; textFormat: Text.StyledText }
                TextArea {
                    id: titleField
                    objectName: "addMissionTitle"
                    Layout.fillWidth: true
                    wrapMode: TextEdit.Wrap
                    onTextChanged: {
                        const kept = MissionFormLogic.filterTitle(text)
                        if (kept !== text) {
                            const pos = cursorPosition - (text.length - kept.length)
                            text = kept
                            cursorPosition = Math.max(0, Math.min(pos, kept.length))
                        }
                    }
                }
                Label { visible: form.titleError.length > 0; text: qsTrId(form.titleError); color: "red" }

                StyledDropdown {
                    objectName: "addMissionCategory"
                    Layout.fillWidth: true
                    fieldHeight: 40
                    selectedFontWeight: Font.ExtraBold
                    items: MissionFormLogic.acceptedCategories()
                    value: MissionProvider.category.length > 0 ? MissionProvider.category : undefined
                    itemLabel: function (item) { return item ? qsTrId(MissionFormLogic.categoryLabelKey(item)) : "" }
                    hint: qsTrId("mission_service") + " *"
                    onValueChosen: (item) => {
                        if (!item)
                            return
                        MissionProvider.category = item
                        form.categoryError = ""
                    }
                }
                Label { visible: form.categoryError.length > 0; text: qsTrId(form.categoryError); color: "red" }

                TextArea {
                    id: descriptionField
                    Layout.fillWidth: true
                    Layout.minimumHeight: 96
                    wrapMode: TextEdit.Wrap
                    placeholderText: qsTrId("generic_description")
                    onTextChanged: MissionProvider.description = text
                }

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "addMissionAddress"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textFormat: Text.StyledText
                        text: MissionProvider.address.length > 0 ? "<b>" + MissionProvider.address + "</b>"
                                                                 : "<font color='grey'>" + qsTrId("generic_location") + "</font><font color='red'> *</font>"
                    }
                    Rectangle {
                        objectName: "addMissionPickPlace"
                        width: 120; height: 60; radius: 8
                        clip: true
                        color: "#FFE0F7FA"
                        MapIcon {
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 4
                            size: 18
                            color: "#FF00B8D4"
                            path: "M12 2C8.1 2 5 5.1 5 9c0 5.2 7 13 7 13s7-7.8 7-13c0-3.9-3.1-7-7-7zm0 9.5c-1.4 0-2.5-1.1-2.5-2.5S10.6 6.5 12 6.5s2.5 1.1 2.5 2.5-1.1 2.5-2.5 2.5z"
                        }
                        Label { anchors.centerIn: parent; text: qsTrId("tap_to_select"); font.bold: true }
                        TapHandler { onTapped: form.selectLocation() }
                    }
                }
                Label { visible: form.locationError.length > 0; text: qsTrId(form.locationError); color: "red" }

                Label { text: qsTrId("generic_attachments"); font.bold: true }
                LocalPhotos {
                    Layout.fillWidth: true
                    onInvalidFiles: (kept) => { form.pendingPhotos = kept; invalidDialog.open() }
                }
                Item { Layout.preferredHeight: form.mobile ? 8 : 90 }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: form.mobile
            visible: !(form.mobile && MissionProvider.isLoading)
            Button {
                visible: !form.mobile
                enabled: !MissionProvider.isLoading
                text: qsTrId("Generic_Cancel")
                onClicked: form.cancel()
            }
            Button {
                objectName: "addMissionPost"
                Layout.fillWidth: form.mobile
                Layout.preferredHeight: 42
                enabled: !MissionProvider.isLoading
                text: qsTrId("post_mission")
                palette.button: "#FF00B8D4"
                palette.buttonText: "white"
                onClicked: form.submit()
            }
        }
    }

    SearchMapDialog {
        id: searchDialog
        onSaved: (lat, lon) => {
            MissionProvider.startLocationFromCoordinates(lat, lon)
            form.locationError = ""
        }
        onClosed: form.isSelectingLocation = false
    }
    CustomPopupDialog {
        id: errorDialog
        title: "Error"
        imageSource: AppAssets.url("content/images/oops.png")
        dismissOnTapOutside: false
        closeDelay: 2000
    }
    CustomPopupDialog {
        id: successDialog
        title: qsTrId("mission_added_successfully")
        message: qsTrId("your_mission_added_success")
        imageSource: AppAssets.url("content/images/Tasklora_Logo.png")
        dismissOnTapOutside: false
        closeDelay: 4000
    }
    CustomPopupDialog {
        id: invalidDialog
        title: qsTrId("invalid_file")
        message: qsTrId("upload_images_only")
        imageSource: AppAssets.url("content/images/sad_zarko.png")
        dismissOnTapOutside: false
        closeDelay: 1000
        onClosed: {
            if (form.pendingPhotos.length > 0)
                MissionProvider.startAddPhotos(form.pendingPhotos)
            form.pendingPhotos = []
        }
    }
}
