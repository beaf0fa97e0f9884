// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Community

// Another user's profile over the page it was opened from: that page with its mission panel,
// a dimmed layer, and the popup (wide) or the full page (mobile) on top.
Item {
    id: stack

    property string userId: ""
    property string missionId: ""
    property string returnRoute: ""
    property bool fromRequest: false
    property bool mobile: false
    // Room at the top of the narrow page for a header over it.
    property real topInset: 0

    RouteBackdropView {
        anchors.fill: parent
        visible: !stack.mobile
        routeName: stack.mobile ? "" : CommunityNavigation.backdropRoute(stack.fromRequest)
        pathParameters: ({ idMission: stack.missionId })
    }
    Rectangle {
        objectName: "profileBarrier"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
        MouseArea {
            anchors.fill: parent
            enabled: !stack.mobile
            onClicked: CommunityNavigation.goTo(CommunityNavigation.profileBarrierTarget(stack.fromRequest, stack.returnRoute,
                                                                                       stack.missionId))
        }
    }
    BoundLoader {
        anchors.fill: parent
        sourceComponent: stack.mobile ? mobilePage : desktopPopup
    }
    Component {
        id: desktopPopup
        Item {
            OtherUserProfilePopupDesktop {
                anchors.centerIn: parent
                availableWidth: parent.width
                availableHeight: parent.height
                userId: stack.userId
                missionId: stack.missionId
                fromRequest: stack.fromRequest
                returnRoute: stack.returnRoute
            }
        }
    }
    Component {
        id: mobilePage
        OtherUserProfileMobilePage {
            userId: stack.userId
            missionId: stack.missionId
            fromRequest: stack.fromRequest
            returnRoute: stack.returnRoute
            topInset: stack.topInset
        }
    }
}
