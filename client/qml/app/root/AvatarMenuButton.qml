// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tasklora.Shared
import Tasklora.Tour
import Tasklora.Core
import Tasklora.Client

// The bars' avatar: signed out the login picture (to "login"); signed in the user's photo
// as the face of a menu with the profile and the logout.
Item {
    id: root

    property AppBarModel model: null

    implicitWidth: 30
    implicitHeight: 30

    // Signed out.
    Item {
        anchors.fill: parent
        visible: root.model !== null && !root.model.signedIn
        TourTarget.key: visible && root.model ? root.model.profileKey : ""
        UserAvatar {
            anchors.fill: parent
            fallback: "qrc:/content/images/User_not_login.jpg"
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.model.navigateTo("login")
        }
    }

    // Signed in: a button, so that the menu it opens can give the keyboard back to it.
    T.AbstractButton {
        id: menuButton
        objectName: "avatarMenuButton"
        anchors.fill: parent
        visible: root.model !== null && root.model.signedIn
        hoverEnabled: true
        padding: 0
        TourTarget.key: visible && root.model ? root.model.profileMenuKey : ""
        onClicked: menu.open()
        Keys.onReturnPressed: menu.open()
        Keys.onEnterPressed: menu.open()
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            anchors.centerIn: parent
            width: parent.width + 6
            height: width
            radius: width / 2
            color: "transparent"
            border.color: menuButton.hovered || menu.shown ? Theme.primary : Theme.grey300
            border.width: 1.5
            FocusRing { control: menuButton }
        }
        contentItem: UserAvatar {
            photoPath: root.model ? root.model.avatarPath : ""
            TourTarget.key: menuButton.visible && root.model ? root.model.profileAfterLoginKey : ""
        }
    }

    // Made the first time it is opened.
    LazyPopup {
        id: menu
        host: root
        source: Qt.resolvedUrl("AvatarMenu.qml")
        onCreated: popup => popup.chosen.connect(value => {
            if (value === "profile")
                root.model.navigateTo("profile")
            else
                logoutDialog.open()
        })
    }

    LazyPopup {
        id: logoutDialog
        host: root
        source: "qrc:/Tasklora/Core/qml/core/LogoutConfirmDialog.qml"
        onCreated: popup => popup.confirmed.connect(() => root.model.logout())
    }
}
