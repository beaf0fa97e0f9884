// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The desktop frame's end column: logout and the profile photo with its edit badge.
Rectangle {
    id: sidebar

    color: Theme.surface

    ProfileAccountModel { id: accountModel }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 32

        Button {
            id: logoutButton
            objectName: "profileLogoutButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 42
            onClicked: confirm.open()
            contentItem: Row {
                spacing: 8
                leftPadding: (logoutButton.width - logoutIcon.width - logoutLabel.implicitWidth - 8) / 2 - 12
                ProfileIcon { id: logoutIcon; name: "logout"; color: "white"; size: 20; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    id: logoutLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("generic_Logout")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
            }
            background: Rectangle {
                radius: 10
                color: logoutButton.down ? Qt.darker(Theme.dangerDark, 1.15) : Theme.dangerDark
            }
        }

        ProfilePhoto {
            anchors.horizontalCenter: parent.horizontalCenter
            diameter: 120
            onBadgeTapped: accountModel.pickProfilePhoto(sidebar)
        }
    }

    LogoutConfirmDialog {
        id: confirm
        onConfirmed: accountModel.startLogout(true, true)
    }
    ResultDialog { id: result }

    Connections {
        target: accountModel
        enabled: sidebar.visible
        function onPhotoChangeFinished(error) {
            if (error.length > 0)
                result.showResult("qrc:/content/images/oops.png", "", qsTrId("failed_Change_Photo") + ": " + error)
        }
    }
}
