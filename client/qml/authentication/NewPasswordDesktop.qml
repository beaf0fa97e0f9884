// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Authentication

// The new-password page of a reset link: a white card with the new password, its
// confirmation and the challenge. The new password is trimmed once and that one text is
// validated, compared and sent.
Item {
    id: page

    property string token: ""
    property string login: ""
    property var showDialog: null
    property string passwordError: ""
    property string confirmError: ""
    readonly property alias notifier: notifier
    readonly property bool canSave: SignInRules.canSendPasswordRequest(notifier.isLoading, notifier.hasValidationToken)

    function save() {
        const press = SignInRules.pressSaveNewPassword(canSave, token, login, newPassword.text, confirmation.text)
        if (press.dialog && showDialog)
            showDialog(press.dialog.picture, press.dialog.title, press.dialog.message, press.dialog.closeDelay,
                       press.dialog.dismissOnTapOutside)
        if (press.fieldsChecked) {
            passwordError = press.passwordError
            confirmError = press.confirmError
        }
        if (press.send)
            notifier.startResetPasswordWithToken(login, press.password, token)
    }

    SignInModel { id: notifier }

    Connections {
        target: notifier
        function onResetPasswordFinished(message) {
            const answer = SignInRules.afterNewPassword(message)
            if (answer.clearToken)
                notifier.humanCheckSpent()
            if (answer.newChallenge)
                challenge.refresh()
            // The window's host keeps its dialog while the page goes.
            if (answer.dialog && answer.dialog.onHost)
                ResultHost.show(answer.dialog)
            else if (answer.dialog && page.showDialog)
                page.showDialog(answer.dialog.picture, answer.dialog.title, answer.dialog.message,
                                answer.dialog.closeDelay, answer.dialog.dismissOnTapOutside)
            if (answer.routeName.length > 0)
                Router.goNamed(answer.routeName)
        }
    }

    Rectangle {
        id: veil
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    // The window's bars are inert and dimmed as the page is under the card.
    ModalCover {
        active: page.visible
        veil: veil.color.a
    }

    Rectangle {
        objectName: "newPasswordCard"
        anchors.centerIn: parent
        width: Math.min(500, page.width - 20)
        height: Math.min(560, page.height - 20, content.contentHeight + 1)
        radius: 20
        color: "white"
        clip: true

        Flickable {
            id: content
            anchors.fill: parent
            contentHeight: form.implicitHeight + 72
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: form
                x: 40
                y: 44
                width: content.width - 80
                spacing: 14

                AuthPicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 120
                    asset: "content/images/question_worker.png"
                    fallbackSize: 120
                }

                Text {
                    width: parent.width
                    text: qsTrId("enter_new_password")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                    color: Theme.textStrong
                }

                HumanCheck {
                    id: challenge
                    objectName: "humanCheck"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 300)
                    height: 70
                    preset: HumanCheckController.PasswordForm
                    onTokenIssued: token => notifier.humanCheckPassed(token)
                }

                PasswordField {
                    id: newPassword
                    objectName: "newPasswordField"
                    width: parent.width
                    label: qsTrId("new_password")
                    obscured: notifier.obscurePassword
                    errorMessage: page.passwordError
                    onToggleVisibility: notifier.togglePasswordVisibility()
                }

                PasswordField {
                    id: confirmation
                    objectName: "confirmPasswordField"
                    width: parent.width
                    label: qsTrId("confirm_password")
                    obscured: notifier.obscureConfirmPasswor
                    errorMessage: page.confirmError
                    onToggleVisibility: notifier.toggleConfirmedPasswordVisibility()
                    field.onAccepted: page.save()
                }

                LoadingButton {
                    objectName: "saveButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    // As wide as its label needs (French runs longer), within the card.
                    width: Math.min(parent.width, Math.max(160, implicitWidth))
                    height: 40
                    radius: 12
                    text: qsTrId("save_password")
                    loading: notifier.isLoading
                    enabled: page.canSave
                    onClicked: page.save()
                }
            }
        }

        CloseButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 20
            anchors.rightMargin: 20
            onClicked: Router.goNamed("home")
        }
    }
}
