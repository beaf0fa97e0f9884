// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the page's sign-in state)
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The request-reset form: picture, text, challenge, e-mail and the send button.
Column {
    id: form

    required property LoginNotifier notifier
    property bool mobile: false
    property var showDialog: null
    property string emailError: ""
    readonly property bool canSend: SignInRules.canSendPasswordRequest(notifier.isLoading, notifier.hasValidationToken)
    readonly property alias humanCheck: challenge
    readonly property alias email: email

    function send() {
        if (!canSend)
            return
        emailError = Validation.validateEmail(email.text)
        if (emailError.length > 0)
            return
        notifier.startSendResetEmail(email.text.trim())
    }

    spacing: 14

    Connections {
        target: form.notifier
        function onResetEmailFinished(message) {
            if (message === null || message === undefined) {
                if (form.showDialog)
                    form.showDialog("content/images/go_worker.png", qsTrId("check_your_email"),
                                    qsTrId("email_valid_reset_link_sent"), 3000, false)
                return
            }
            form.notifier.setValidationToken("")
            challenge.refresh()
            if (form.showDialog)
                form.showDialog("content/images/oops.png", "", message, 3000, false)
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
        onTokenIssued: token => form.notifier.setValidationToken(token)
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
