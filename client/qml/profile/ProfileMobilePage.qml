// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The mobile settings list: account entries, logout, the theme switch and the help centre.
Rectangle {
    id: page

    property RoutePage routePage: null

    color: Theme.pageBackground

    ProfileAccountModel { id: accountModel }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 16
            y: 24
            width: parent.width - 32
            spacing: 10

            Text {
                width: parent.width
                text: qsTrId("generic_Account")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.textHint
            }
            Rectangle {
                width: parent.width
                height: accountRows.height
                radius: 14
                clip: true
                Column {
                    id: accountRows
                    width: parent.width
                    SettingsRow {
                        objectName: "settingsMyAccount"
                        width: parent.width
                        icon: "person"
                        title: qsTrId("generic_my_account")
                        subtitle: qsTrId("account_edit_description")
                        onTapped: Router.goNamed("profile_details")
                    }
                    SettingsRow {
                        width: parent.width
                        icon: "lock"
                        title: qsTrId("reviews_And_Rating")
                        subtitle: qsTrId("reviews_manage")
                        onTapped: Router.goNamed("profile_ratings")
                    }
                    SettingsRow {
                        width: parent.width
                        icon: "wallet"
                        title: qsTrId("my_Wallet")
                        subtitle: qsTrId("coins_manage")
                        onTapped: Router.goNamed("profile_myWallet")
                    }
                    SettingsRow {
                        objectName: "settingsLogout"
                        width: parent.width
                        icon: "logout"
                        title: qsTrId("generic_Logout")
                        onTapped: confirm.open()
                    }
                }
            }
            Item { width: 1; height: 10 }
            Text {
                width: parent.width
                text: qsTrId("generic_preferences")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.textHint
            }
            Rectangle {
                width: parent.width
                height: preferenceRows.height
                radius: 14
                clip: true
                Column {
                    id: preferenceRows
                    width: parent.width
                    SettingsRow {
                        width: parent.width
                        icon: "moon"
                        title: qsTrId("generic_theme")
                        subtitle: qsTrId("generic_appearance_adjust")
                        withSwitch: true
                    }
                    SettingsRow {
                        width: parent.width
                        icon: "help"
                        title: qsTrId("generic_help_center")
                        onTapped: help.open()
                    }
                }
            }
        }
    }

    LogoutConfirmDialog {
        id: confirm
        onConfirmed: accountModel.startLogout(true)
    }
    HelpCenterDialog { id: help }
}
