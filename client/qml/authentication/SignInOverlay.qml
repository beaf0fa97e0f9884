// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The page of "/login", "/resetPassword" and "/newPassword": one page for the three, so
// moving between them keeps what lies behind, with the form of the current route on top.
// Each visit of a form starts with a fresh sign-in state. The result dialogs live here, so a
// dialog shown while leaving a form stays on screen.
Item {
    id: overlay

    property RoutePage routePage: null
    readonly property string routeName: routePage ? routePage.routeName : ""
    readonly property Item form: formLoader.item

    function showDialog(image, title, message, closeDelay, dismissOnTapOutside) {
        dialog.close()
        dialog.imageSource = image.length > 0 ? AppAssets.url(image) : ""
        dialog.title = title
        dialog.message = message
        dialog.closeDelay = closeDelay
        dialog.dismissOnTapOutside = dismissOnTapOutside
        dialog.open()
    }

    implicitWidth: 1280
    implicitHeight: 800

    // Stands behind the forms where no map is drawn under them.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.primaryWash }
            GradientStop { position: 1; color: Theme.pageBackground }
        }
    }

    BoundLoader {
        id: formLoader
        anchors.fill: parent
        sourceComponent: overlay.routeName === "resetPassword" ? resetPage
                       : overlay.routeName === "newPassword" ? newPasswordPage
                       : overlay.routeName === "login" ? signInPage : null
    }

    Component {
        id: signInPage
        AuthenticationPage {
            routePage: overlay.routePage
            from: overlay.routePage && overlay.routePage.queryParameters.from ? overlay.routePage.queryParameters.from : ""
            showDialog: overlay.showDialog
        }
    }
    Component {
        id: resetPage
        ResetPasswordPage { showDialog: overlay.showDialog }
    }
    Component {
        id: newPasswordPage
        NewPasswordPage {
            token: overlay.routePage && overlay.routePage.arguments.token ? overlay.routePage.arguments.token : ""
            login: overlay.routePage && overlay.routePage.arguments.login ? overlay.routePage.arguments.login : ""
            showDialog: overlay.showDialog
        }
    }

    CustomPopupDialog {
        id: dialog
        objectName: "resultDialog"
    }
}
