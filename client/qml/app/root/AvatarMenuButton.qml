// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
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

    // Signed in: reached with Tab too, so that the menu it opens can give the keyboard back to
    // it. A plain item, not a control: the bar is drawn before Qt Quick's control modules load.
    Item {
        id: menuButton
        objectName: "avatarMenuButton"
        anchors.fill: parent
        visible: root.model !== null && root.model.signedIn
        TourTarget.key: visible && root.model ? root.model.profileMenuKey : ""
        activeFocusOnTab: visible
        // The ring only for a focus that came from the keyboard; a click keeps it off until the
        // focus comes back by Tab.
        property bool focusByMouse: false
        readonly property bool visualFocus: activeFocus && !focusByMouse
        onActiveFocusChanged: if (activeFocus && !menuArea.pressed && !menu.shown && !logoutDialog.shown)
                                  focusByMouse = false
        Keys.onSpacePressed: menu.open()
        Keys.onReturnPressed: menu.open()
        Keys.onEnterPressed: menu.open()
        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 6
            height: width
            radius: width / 2
            color: "transparent"
            border.color: menuArea.containsMouse || menu.shown ? Theme.primary : Theme.borderLight
            border.width: 1.5
            FocusRing { control: menuButton }
        }
        UserAvatar {
            anchors.fill: parent
            photoPath: root.model ? root.model.avatarPath : ""
            TourTarget.key: menuButton.visible && root.model ? root.model.profileAfterLoginKey : ""
        }
        MouseArea {
            id: menuArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onPressed: {
                menuButton.focusByMouse = true
                menuButton.forceActiveFocus(Qt.MouseFocusReason)
            }
            onClicked: menu.open()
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
