// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission state holder from the running client)
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Mission

// The add-mission form, as the wide side panel or as the sheet's content. Every decision is
// the model's: the checks (all at once, at submission), the add, the dialogs, leaving, the
// place prefill and picking, the photos.
KeyboardScope {
    id: form
    objectName: "addMissionForm"

    property string returnRoute: "home"
    property bool mobile: false
    property RoutePage routePage: null
    readonly property alias formModel: addModel

    AddMissionFormModel {
        id: addModel
        mobile: form.mobile
        returnRoute: form.returnRoute
        routePage: form.routePage
        onNavigateRequested: route => Router.goNamed(route)
        onOpenSearchDialog: (hasStart, lat, lon) => searchDialog.openAt(hasStart, lat, lon)
    }
    // The prefill runs once the form has been drawn. The form takes the keyboard (a keyboard
    // scope), so that the first Tab goes to its title rather than to the page beneath.
    Component.onCompleted: Qt.callLater(addModel.start)

    // Header: the title and, on the panel, the close icon (active during a submission too).
    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: form.mobile ? 56 : 52

        Rectangle {
            visible: form.mobile
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 40; height: 4; radius: 2
            color: Theme.sheetHandle
        }
        Text {
            anchors.left: parent.left
            anchors.right: closeButton.visible ? closeButton.left : parent.right
            anchors.leftMargin: 20
            anchors.rightMargin: form.mobile ? 20 : 8
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: form.mobile ? 6 : 0
            text: qsTrId("Add_mission")
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            color: Theme.secondary
            elide: Text.ElideRight
            horizontalAlignment: form.mobile ? Text.AlignHCenter : Text.AlignLeft
        }
        PanelIconButton {
            id: closeButton
            objectName: "addMissionClose"
            visible: !form.mobile
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconPath: "M5 6.4L6.4 5 12 10.6 17.6 5 19 6.4 13.4 12 19 17.6 17.6 19 12 13.4 6.4 19 5 17.6 10.6 12z"
            onClicked: addModel.cancel()
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: addModel.loading
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: form.mobile ? postMobile.top : parent.bottom
        anchors.bottomMargin: form.mobile ? 8 : 0
        visible: !addModel.loading
        contentHeight: fields.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: fields
            x: 20
            width: scroller.width - 40
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: qsTrId("title_of_mission") + " <font color='#EF4444'>*</font>"
                textFormat: Text.StyledText
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.textDetail
                elide: Text.ElideRight
            }
            FormTextArea {
                id: titleField
                objectName: "addMissionTitle"
                Layout.fillWidth: true
                font.bold: true
                text: addModel.title
                onTextChanged: {
                    const kept = MissionFormLogic.filterTitle(text)
                    if (kept !== text) {
                        const pos = cursorPosition - (text.length - kept.length)
                        text = kept
                        cursorPosition = Math.max(0, Math.min(pos, kept.length))
                    }
                    addModel.title = text
                }
            }
            ErrorText { objectName: "addMissionTitleError"; key: addModel.titleError }

            Item { Layout.preferredHeight: 4 }
            Item {
                Layout.fillWidth: true
                implicitHeight: categorySelector.implicitHeight
                StyledDropdown {
                    id: categorySelector
                    objectName: "addMissionCategory"
                    width: parent.width
                    fieldHeight: 40
                    borderRadius: 10
                    selectedFontWeight: Font.ExtraBold
                    items: MissionFormLogic.acceptedCategories()
                    value: addModel.category.length > 0 ? addModel.category : undefined
                    itemLabel: function (item) { return item ? qsTrId(MissionFormLogic.categoryLabelKey(item)) : "" }
                    hint: ""
                    hintColor: "transparent"
                    onValueChosen: item => { if (item) addModel.categoryChosen(item) }
                }
                // Stands in for the selector's own text while nothing is chosen; taps go through.
                Text {
                    visible: addModel.category.length === 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 12
                    anchors.rightMargin: 36
                    y: (40 - height) / 2
                    text: qsTrId("mission_service") + "<font color='#EF4444'> *</font>"
                    textFormat: Text.StyledText
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textMidGrey
                    elide: Text.ElideRight
                }
            }
            ErrorText { objectName: "addMissionCategoryError"; key: addModel.categoryError }

            Item { Layout.preferredHeight: 4 }
            FormTextArea {
                id: descriptionField
                objectName: "addMissionDescription"
                Layout.fillWidth: true
                minimumLines: 4
                font.pixelSize: 13
                placeholderText: qsTrId("generic_description")
                text: addModel.description
                onTextChanged: addModel.description = text
            }

            Item { Layout.preferredHeight: 4 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Text {
                    // The address is escaped before it meets the markup (qml-load: escaped markup).
                    objectName: "addMissionAddress"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.StyledText
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.bold: addModel.address.length > 0
                    color: addModel.address.length > 0 ? Theme.secondary : Theme.textMidGrey
                    text: addModel.address.length > 0
                          ? addModel.address.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                          : qsTrId("generic_location") + "<font color='#EF4444'> *</font>"
                }
                PlaceCard {
                    objectName: "addMissionPickPlace"
                    label: qsTrId("tap_to_select")
                    busy: addModel.isSelectingLocation
                    onTapped: addModel.selectLocation()
                }
            }
            ErrorText { objectName: "addMissionLocationError"; key: addModel.locationError }

            Item { Layout.preferredHeight: 6 }
            Text {
                text: qsTrId("generic_attachments")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
                color: Theme.secondary
            }
            LocalPhotos {
                Layout.fillWidth: true
                formModel: addModel
            }
            // The floating buttons never cover the last photos.
            Item { Layout.preferredHeight: form.mobile ? 8 : 90 }
        }
    }

    // Panel: the two buttons float at the bottom end over the scrolled fields.
    Row {
        visible: !form.mobile
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 10
        FormButton {
            objectName: "addMissionCancel"
            enabled: !addModel.loading
            fill: Theme.formCancelFill
            textColor: Theme.secondary
            text: qsTrId("Generic_Cancel")
            onClicked: addModel.cancel()
        }
        FormButton {
            objectName: "addMissionPost"
            enabled: !addModel.loading
            text: qsTrId("post_mission")
            onClicked: addModel.submit()
        }
    }

    // Sheet: one full-width button, gone while the add runs.
    FormButton {
        id: postMobile
        objectName: "addMissionPostMobile"
        visible: form.mobile && !addModel.loading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: form.mobile ? 42 : 0
        text: qsTrId("post_mission")
        onClicked: addModel.submit()
    }

    SearchMapDialog {
        id: searchDialog
        routePage: form.routePage
        onSaved: (lat, lon) => addModel.placeChosen(lat, lon)
        onClosed: addModel.searchDialogClosed()
    }
}
