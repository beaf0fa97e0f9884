// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Community

// The page of the three profile routes: the mobile stack up to 480 wide, the desktop one above.
Item {
    id: page

    property RoutePage routePage: null
    readonly property var args: routePage ? routePage.arguments : ({})
    readonly property bool fromRequest: routePage ? CommunityNavigation.fromRequest(routePage.routeName) : false

    ResponsiveLayoutBuilder {
        anchors.fill: parent
        mobile: Component {
            OtherUserProfileStack {
                mobile: true
                topInset: page.routePage ? CommunityNavigation.phoneTopInset(page.routePage.routeName) : 0
                fromRequest: page.fromRequest
                userId: page.args.userId || ""
                missionId: page.args.missionId || ""
                returnRoute: page.args.returnRoute || ""
            }
        }
        desktop: Component {
            OtherUserProfileStack {
                mobile: false
                fromRequest: page.fromRequest
                userId: page.args.userId || ""
                missionId: page.args.missionId || ""
                returnRoute: page.args.returnRoute || ""
            }
        }
    }
}
