// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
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

    // Signed in.
    Item {
        id: menuButton
        objectName: "avatarMenuButton"
        anchors.fill: parent
        visible: root.model !== null && root.model.signedIn
        TourTarget.key: visible && root.model ? root.model.profileMenuKey : ""
        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 6
            height: width
            radius: width / 2
            color: "transparent"
            border.color: menuArea.containsMouse || menu.shown ? Theme.primary : Theme.grey300
            border.width: 1.5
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
            onClicked: menu.open()
        }
    }

    // Made the first time it is opened.
    LazyPopup {
        id: menu
        host: root
        popup: Component {
            Menu {
                id: avatarMenu
                // The menu lives in the overlay, outside the page's mirroring: it follows the
                // application's direction itself, hanging from the button towards the window's middle.
                readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
                y: 50 - (root.height - 30) / 2
                x: rightToLeft ? 0 : root.width - width
                padding: 6
                width: 220

                background: Rectangle {
                    implicitWidth: 220
                    radius: 8
                    color: "white"
                    border.color: Theme.grey300
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        anchors.topMargin: 4
                        anchors.bottomMargin: -4
                        radius: parent.radius
                        color: Qt.rgba(0, 0, 0, 0.08)
                    }
                }

                Repeater {
                    model: [
                        { value: "profile", icon: "person", key: "generic_View_Profile", color: "#FF6B7280" },
                        { value: "logout", icon: "logout", key: "generic_Logout", color: "#FFEF4444" }
                    ]
                    MenuItem {
                        id: item
                        required property var modelData
                        objectName: "avatarMenu_" + modelData.value
                        height: 48
                        width: avatarMenu.availableWidth
                        contentItem: Row {
                            objectName: "avatarMenuRow"
                            spacing: 12
                            leftPadding: 8
                            rightPadding: 8
                            layoutDirection: avatarMenu.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
                            NavIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: item.modelData.icon
                                size: 20
                                color: item.modelData.color
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId(item.modelData.key)
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                color: item.modelData.color
                            }
                        }
                        background: Rectangle {
                            radius: 6
                            color: item.highlighted ? "#FFF3F4F6" : "transparent"
                        }
                        onTriggered: {
                            if (item.modelData.value === "profile")
                                root.model.navigateTo("profile")
                            else
                                logoutDialog.open()
                        }
                    }
                }
            }
        }
    }

    LazyPopup {
        id: logoutDialog
        host: root
        popup: Component {
            LogoutConfirmDialog {
                onConfirmed: root.model.logout()
            }
        }
    }
}
