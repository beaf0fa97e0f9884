// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The profile information form inside the desktop frame.
Item {
    id: page

    property RoutePage routePage: null


    ProfileFormModel {
        id: form
        routePage: page.routePage
        desktop: true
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
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: 32
        width: scroller.width - 64
        spacing: 16

        Row {
            width: parent.width
            spacing: 16
            ProfileField {
                width: (parent.width - 16) / 2
                label: qsTrId("username")
                value: form.userName
                readOnly: true
            }
            ProfileField {
                objectName: "fullNameField"
                width: (parent.width - 16) / 2
                label: qsTrId("Generic_full_name")
                value: form.fullName
                onEdited: function (t) { form.fullName = t }
                onEditingStarted: form.setEditing("fullName", true)
                onEditingEnded: form.setEditing("fullName", false)
            }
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
            label: qsTrId("generic_bio")
            multiline: true
            minLines: 1
            maxLines: 10
            value: form.bio
            onEdited: function (t) { form.bio = t }
            onEditingStarted: form.setEditing("bio", true)
            onEditingEnded: form.setEditing("bio", false)
        }
        ProfileField {
            id: birthdayField
            width: parent.width
            label: qsTrId("generic_birthday")
            readOnly: true
            showCalendar: true
            value: form.birthday
            onCalendarTapped: {
                form.setEditing("birthday", true)
                picker.openAt(ProfileViewRules.pickerFirstDate(), ProfileViewRules.desktopPickerLastDate(),
                              ProfileViewRules.desktopPickerInitialDate(form.birthday))
            }
        }
        Row {
            width: parent.width
            spacing: 16
            ProfileField {
                width: (parent.width - 16) / 2
                label: qsTrId("generic_Email_Address")
                inputHints: Qt.ImhEmailCharactersOnly
                value: form.email
                onEdited: function (t) { form.email = t }
                onEditingStarted: form.setEditing("email", true)
                onEditingEnded: form.setEditing("email", false)
            }
            ProfileField {
                id: phoneField
                objectName: "phoneField"
                width: (parent.width - 16) / 2
                label: qsTrId("generic_Phone_Number")
                leftToRight: true
                inputHints: Qt.ImhDialableCharactersOnly
                value: form.phone
                onEdited: function (t) {
                    var accepted = form.acceptPhoneInput(form.phone, t)
                    form.phone = accepted
                    phoneField.showText(accepted)
                }
                onEditingStarted: form.setEditing("phone", true)
                onEditingEnded: form.setEditing("phone", false)
            }
        }
        StyledDropdown {
            // At the start side, also right to left.
            anchors.left: parent.left
            width: 400
            label: qsTrId("preferred_language")
            items: ["en", "ar", "fr", "am", "dz"]
            itemLabel: function (code) { return code ? qsTrId(code) : "" }
            value: form.preferedLanguage.length > 0 ? form.preferedLanguage : undefined
            onValueChosen: function (code) { form.setPreferedLanguageCode(code) }
        }
        WorkGallery {
            width: parent.width
            desktop: true
        }
        Row {
            anchors.left: parent.left
            spacing: 16
            ProfileButton {
                objectName: "saveProfileButton"
                text: qsTrId("generic_save_change")
                fill: Theme.accent
                onClicked: page.save()
            }
            ProfileButton {
                text: qsTrId("account_verification")
                fill: Theme.primary
                onClicked: verify.open()
            }
        }
    }

    }

    BirthdayPicker {
        id: picker
        onPicked: function (value) {
            var problem = ProfileViewRules.checkPickedBirthday(value)
            if (problem.length > 0)
                bar.show(problem, true, 4000)
            else
                form.birthday = ProfileViewRules.formatPickedDate(value)
        }
        onClosed: form.setEditing("birthday", false)
    }
    VerifyAccountPopup { id: verify }
    ResultDialog { id: errorDialog }
    ResultDialog { id: failed }
    ResultDialog { id: result }
    MessageBar { id: bar }
}
