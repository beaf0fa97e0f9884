// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The profile information form as a page of its own on narrow windows.
Rectangle {
    id: page

    property RoutePage routePage: null

    color: "white"
    // The frame's bottom bar lies over the page: the form scrolls clear of it.
    readonly property real bottomInset: 100

    ProfileFormModel {
        id: form
        routePage: page.routePage
        desktop: false
        onSaveFinished: function (saved, message) {
            if (saved)
                result.showResult("qrc:/content/images/happy_zarki.png", qsTrId("profile_saved_successfully"),
                                  qsTrId("profile_updated_successfully"))
            else
                failed.showResult("qrc:/content/images/oops.png", qsTrId("failed_save_profile"), message)
        }
        onErrorShown: function (message) { errorDialog.showResult("qrc:/content/images/oops.png", "Error", message) }
    }
    Component.onCompleted: Qt.callLater(form.open)

    function save() {
        var problem = form.checkBeforeSave()
        if (problem.length > 0) {
            bar.show(problem, true, 4000)
            return
        }
        bar.show(qsTrId("saving_profile"), false, 1000)
        form.save()
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 12 + page.bottomInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 14

            ProfileMobileHeader { width: parent.width }
            ProfileField {
                objectName: "fullNameField"
                width: parent.width
                label: qsTrId("Generic_full_name")
                value: form.fullName
                onEdited: function (t) { form.fullName = t }
                onEditingStarted: form.setEditing("fullName", true)
                onEditingEnded: form.setEditing("fullName", false)
            }
            ProfileField {
                width: parent.width
                label: qsTrId("public_name")
                value: form.publicName
                onEdited: function (t) { form.publicName = t }
                onEditingStarted: form.setEditing("publicName", true)
                onEditingEnded: form.setEditing("publicName", false)
            }
            ProfileField {
                width: parent.width
                label: qsTrId("username")
                value: form.userName
                readOnly: true
            }
            ProfileField {
                width: parent.width
                label: qsTrId("generic_birthday")
                readOnly: true
                showCalendar: true
                value: form.birthday
                onCalendarTapped: {
                    form.setEditing("birthday", true)
                    var today = new Date()
                    picker.openAt(ProfileViewRules.pickerFirstDate(), today, today)
                }
            }
            ProfileField {
                width: parent.width
                label: qsTrId("generic_Email_Address")
                inputHints: Qt.ImhEmailCharactersOnly
                value: form.email
                onEdited: function (t) { form.email = t }
                onEditingStarted: form.setEditing("email", true)
                onEditingEnded: form.setEditing("email", false)
            }
            ProfileField {
                objectName: "phoneField"
                width: parent.width
                label: qsTrId("generic_Phone_Number")
                leftToRight: true
                inputHints: Qt.ImhDialableCharactersOnly
                value: form.phone
                onEdited: function (t) { form.phone = t }
                onEditingStarted: form.setEditing("phone", true)
                onEditingEnded: form.setEditing("phone", false)
            }
            StyledDropdown {
                width: parent.width
                label: qsTrId("preferred_language")
                items: ["en", "ar", "fr", "am", "dz"]
                itemLabel: function (code) { return code ? qsTrId(code) : "" }
                value: form.preferedLanguage.length > 0 ? form.preferedLanguage : undefined
                onValueChosen: function (code) { form.setPreferedLanguageCode(code) }
            }
            ProfileField {
                width: parent.width
                label: qsTrId("generic_bio")
                multiline: true
                minLines: 2
                maxLines: 5
                value: form.bio
                onEdited: function (t) { form.bio = t }
                onEditingStarted: form.setEditing("bio", true)
                onEditingEnded: form.setEditing("bio", false)
            }
            WorkGallery {
                width: parent.width
                desktop: false
            }
            ProfileButton {
                objectName: "saveProfileButton"
                width: parent.width
                height: 44
                text: qsTrId("generic_save_change")
                fill: Theme.accent
                onClicked: page.save()
            }
            ProfileButton {
                objectName: "verifyAccountButton"
                width: parent.width
                height: 44
                text: qsTrId("verify_Account")
                fill: Theme.primary
                onClicked: verify.open()
            }
        }
    }

    BirthdayPicker {
        id: picker
        onPicked: function (value) { form.birthday = ProfileViewRules.formatPickedDate(value) }
        onClosed: form.setEditing("birthday", false)
    }
    VerifyAccountPopup { id: verify }
    ResultDialog { id: errorDialog }
    ResultDialog { id: failed }
    ResultDialog { id: result }
    MessageBar { id: bar }
}
