// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the page's sign-in state)
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Tour
import Tasklora.Core
import Tasklora.Authentication

// The sign-in form of both tabs and both page variants: picture, heading, challenge, user
// name, password, reset link, terms and the sign-in button; on the desktop also the "or"
// separator and the external sign-in button. Rules and destinations come from SignInRules.
Column {
    id: form

    required property SignInModel notifier
    property bool mobile: false
    // The "from" location of the route (desktop only).
    property string from: ""
    // Shows a result dialog: function(image, title, message, closeDelay, dismissOnTapOutside).
    property var showDialog: null

    property bool agreed: false
    property string usernameError: ""
    property string passwordError: ""
    readonly property bool canSignIn: SignInRules.canSignIn(notifier.isLoading, agreed, notifier.hasValidationToken)
    readonly property alias humanCheck: challenge

    function clearErrors() {
        usernameError = ""
        passwordError = ""
    }

    function signIn() {
        const press = SignInRules.pressSignIn(canSignIn, notifier.username, notifier.password)
        if (press.fieldsChecked) {
            usernameError = press.usernameError
            passwordError = press.passwordError
        }
        if (press.send)
            notifier.startLogin()
    }

    spacing: 12

    // The keyboard starts in the user name, once the form is on screen. A form made and dropped
    // in one turn (the page left at once, as at a sign-out) is gone by then.
    Component.onCompleted: Qt.callLater(() => {
        if (form && form.visible && !password.field.activeFocus)
            username.field.forceActiveFocus()
    })

    Connections {
        target: form.notifier
        function onLoginFinished(signedIn) {
            const answer = SignInRules.afterSignIn(signedIn, form.notifier.loginFailureTitle(!form.mobile), form.from,
                                                   form.mobile)
            if (answer.newChallenge)
                challenge.refresh()
            if (answer.dialog && form.showDialog)
                form.showDialog(answer.dialog.picture, answer.dialog.title, answer.dialog.message,
                                answer.dialog.closeDelay, answer.dialog.dismissOnTapOutside)
            if (answer.location.length > 0)
                Router.go(answer.location)
        }
    }

    AuthPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 100
        asset: "content/images/welcome.png"
        fallbackSize: form.mobile ? 100 : 80
    }

    Text {
        width: parent.width
        text: qsTrId("Jump_back_into_Tasklora_and_continue_your_tasklora")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: form.mobile ? 16 : 18
        font.bold: true
        color: Theme.textStrong
    }

    // Why the sign-in page is shown after a session the back end would no longer renew.
    Rectangle {
        objectName: "sessionExpiredNotice"
        visible: form.notifier.sessionExpired
        width: parent.width
        height: visible ? expiredText.implicitHeight + 16 : 0
        radius: 8
        color: Theme.withAlpha(Theme.primary, 0.08)
        Text {
            id: expiredText
            x: 8
            y: 8
            width: parent.width - 16
            text: qsTrId("session_expired_sign_in_again")
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textStrong
        }
    }

    HumanCheck {
        id: challenge
        objectName: "humanCheck"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 300)
        height: 70
        preset: form.mobile ? HumanCheckController.MobileSignIn : HumanCheckController.DesktopSignIn
        onTokenIssued: token => form.notifier.humanCheckPassed(token)
    }

    FormField {
        id: username
        objectName: "usernameField"
        width: parent.width
        label: qsTrId("username")
        placeholderText: qsTrId("username")
        text: form.notifier.username
        errorMessage: form.usernameError
        field.maximumLength: SignInRules.usernameMaxLength
        field.inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        TourTarget.key: form.mobile ? "" : TourKeys.loginUsername
        onEdited: typed => {
            const kept = SignInRules.filterUsernameInput(form.notifier.username, typed)
            if (kept !== typed)
                field.text = kept
            form.notifier.usernameTyped(kept)
        }
    }

    PasswordField {
        id: password
        objectName: "passwordField"
        width: parent.width
        label: qsTrId(form.mobile ? "password" : "Login_register_password")
        placeholderText: "Tasklora2024"
        text: form.notifier.password
        obscured: form.notifier.obscurePassword
        errorMessage: form.passwordError
        TourTarget.key: form.mobile ? "" : TourKeys.loginPassword
        onToggleVisibility: form.notifier.togglePasswordVisibility()
        onEdited: typed => form.notifier.passwordTyped(typed)
        field.onAccepted: form.signIn()
    }

    Item {
        width: parent.width
        height: resetLink.implicitHeight
        Text {
            id: resetLink
            objectName: "resetLink"
            anchors.right: parent.right
            text: qsTrId("reset_password_question")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
            font.underline: resetArea.containsMouse
            color: Theme.primary
            // A Tab stop: Enter or Space opens the page as a click does.
            activeFocusOnTab: true
            Keys.onReturnPressed: Router.goNamed("resetPassword")
            Keys.onEnterPressed: Router.goNamed("resetPassword")
            Keys.onSpacePressed: Router.goNamed("resetPassword")
            FocusRing { gap: 2; radius: 4 }
            MouseArea {
                id: resetArea
                anchors.fill: parent
                anchors.margins: -4
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Router.goNamed("resetPassword")
            }
        }
    }

    TermsRow {
        width: parent.width
        agreed: form.agreed
        tourKey: form.mobile ? "" : TourKeys.loginAgree
        onToggled: checked => form.agreed = checked
    }

    LoadingButton {
        id: signInButton
        objectName: "signInButton"
        width: parent.width
        height: 50
        text: qsTrId("Get_Started")
        loading: form.notifier.isLoading
        enabled: form.canSignIn
        TourTarget.key: form.mobile ? "" : TourKeys.loginButton
        onClicked: form.signIn()
    }

    Row {
        visible: !form.mobile
        width: parent.width
        spacing: 12
        Rectangle { width: (parent.width - orText.width - 24) / 2; height: 1; color: Theme.divider; anchors.verticalCenter: parent.verticalCenter }
        Text {
            id: orText
            text: qsTrId("or")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textMidGrey
        }
        Rectangle { width: (parent.width - orText.width - 24) / 2; height: 1; color: Theme.divider; anchors.verticalCenter: parent.verticalCenter }
    }

    GoogleAuthButton {
        visible: !form.mobile
        width: parent.width
    }
}
