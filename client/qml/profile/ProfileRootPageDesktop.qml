// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The desktop profile frame: navigation on the start side, the router's child under the tab
// bar in the middle, logout and photo on the end side. While the profile loads, the child is
// hidden (not closed) behind a loading animation.
Rectangle {
    id: frame

    property int childDepth: 1
    readonly property string path: Router.state ? Router.state.path : ""

    color: Theme.pageBackground

    ProfileAccountModel { id: accountModel }
    Component.onCompleted: Qt.callLater(accountModel.open)

    ProfileLeftSidebar {
        id: left
        width: 280
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        path: frame.path
    }

    Item {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: left.right
        anchors.right: parent.right

        WavingDots {
            anchors.centerIn: parent
            size: 35
            color: Theme.primary
            visible: accountModel.isLoading
        }

        // Each sub-page scrolls by itself, so the tab bar stays in place.
        Item {
            id: content
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: right.left
            visible: !accountModel.isLoading

            ProfileTabBar {
                id: tabs
                x: 32
                y: 24
                width: parent.width - 64
                visible: ProfileViewRules.tabBarVisible(frame.path)
                path: frame.path
            }
            RouterView {
                anchors.top: tabs.visible ? tabs.bottom : parent.top
                anchors.topMargin: 24
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                depth: frame.childDepth
            }
        }

        ProfileRightSidebar {
            id: right
            width: 320
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            visible: !accountModel.isLoading
        }
    }
}
