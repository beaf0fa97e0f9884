// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Client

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
        if (!canSave)
            return
        if (token.length === 0 || login.length === 0) {
            if (showDialog)
                showDialog("content/images/oops.png", "", qsTrId("invalid_or_expired_link"), 3000, true)
            return
        }
        const password = SignInRules.normalizedPassword(newPassword.text)
        passwordError = SignInRules.validatePassword(password)
        confirmError = SignInRules.validateConfirmation(SignInRules.normalizedPassword(confirmation.text), password)
        if (passwordError.length > 0 || confirmError.length > 0)
            return
        notifier.startResetPasswordWithToken(login, password, token)
    }

    LoginNotifier { id: notifier }

    Connections {
        target: notifier
        function onResetPasswordFinished(message) {
            if (message === null || message === undefined) {
                // The window's host: the page goes to the sign-in at once and the dialog stays.
                ResultHost.show({ kind: "success", picture: "content/images/go_worker.png",
                                  title: qsTrId("password_updated_successfully"),
                                  message: qsTrId("password_updated_successfully"), closeDelay: 2000,
                                  dismissOnTapOutside: false })
                Router.goNamed("login")
                return
            }
            notifier.setValidationToken("")
            challenge.refresh()
            if (page.showDialog)
                page.showDialog("content/images/oops.png", "", message, 0, true)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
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
                    onTokenIssued: token => notifier.setValidationToken(token)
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
                    width: 160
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
