// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the page's sign-in state)
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Authentication

// The request-reset form: picture, text, challenge, e-mail and the send button.
Column {
    id: form

    required property SignInModel notifier
    property bool mobile: false
    property var showDialog: null
    property string emailError: ""
    readonly property bool canSend: SignInRules.canSendPasswordRequest(notifier.isLoading, notifier.hasValidationToken)
    readonly property alias humanCheck: challenge
    readonly property alias email: email

    function send() {
        const press = SignInRules.pressSendResetEmail(canSend, email.text)
        if (press.fieldsChecked)
            emailError = press.emailError
        if (press.send)
            notifier.startSendResetEmail(press.email)
    }

    spacing: 14

    Connections {
        target: form.notifier
        function onResetEmailFinished(message) {
            const answer = SignInRules.afterResetEmail(message)
            if (answer.clearToken)
                form.notifier.humanCheckSpent()
            if (answer.newChallenge)
                challenge.refresh()
            if (answer.dialog && form.showDialog)
                form.showDialog(answer.dialog.picture, answer.dialog.title, answer.dialog.message,
                                answer.dialog.closeDelay, answer.dialog.dismissOnTapOutside)
        }
    }

    AuthPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: form.mobile ? 100 : 120
        height: width
        asset: "content/images/question_worker.png"
        fallbackSize: width
    }

    Text {
        width: parent.width
        text: qsTrId("enter_valid_email_reset_email")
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
        onTokenIssued: token => form.notifier.humanCheckPassed(token)
    }

    FormField {
        id: email
        objectName: "emailField"
        width: parent.width
        label: qsTrId("Email")
        placeholderText: "name@example.com"
        errorMessage: form.emailError
        field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        field.onAccepted: form.send()
    }

    LoadingButton {
        objectName: "sendButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(150, implicitWidth)
        height: 44
        text: qsTrId("send_email")
        loading: form.notifier.isLoading
        enabled: form.canSend
        onClicked: form.send()
    }
}
