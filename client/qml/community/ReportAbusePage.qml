// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Community

// The page of the two report routes: the profile of the same origin underneath (without a
// return route), a dimmed layer that goes back one page, and the report form on top. Closing
// the form goes to "profileUri", else to the profile route of that origin.
Item {
    id: page

    property RoutePage routePage: null
    readonly property var args: routePage ? routePage.arguments : ({})
    readonly property bool fromRequest: routePage ? CommunityNavigation.fromRequest(routePage.routeName) : false
    readonly property string reportedUserId: args.reportedUserId || ""
    readonly property string missionId: args.missionId || ""

    function closeTarget() {
        return CommunityNavigation.reportCloseTarget(page.fromRequest, page.args.profileUri || "", page.reportedUserId,
                                                     page.missionId)
    }
    function closeForm() {
        CommunityNavigation.goTo(page.closeTarget())
    }
    // Closed without sending (Escape, a tap beside the form): what was chosen and typed goes.
    function dismiss() {
        draft.discard()
        CommunityNavigation.back(page.closeTarget())
    }

    ReportAbuseForm {
        id: draft
        reportedUserId: page.reportedUserId
    }

    // Escape closes the form as its close button does: the page takes the keyboard, and keys
    // that the form's fields leave come up to it.
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: page.dismiss()

    ResponsiveLayoutBuilder {
        anchors.fill: parent
        mobile: Component {
            Item {
                OtherUserProfileStack {
                    anchors.fill: parent
                    mobile: true
                    fromRequest: page.fromRequest
                    userId: page.reportedUserId
                    missionId: page.missionId
                }
                Rectangle {
                    objectName: "reportBarrier"
                    anchors.fill: parent
                    color: Qt.rgba(0, 0, 0, 0.5)
                    MouseArea { anchors.fill: parent; onClicked: page.dismiss() }
                }
                ReportAbusePopupMobile {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    availableHeight: parent.height
                    reportedUserId: page.reportedUserId
                    onCloseRequested: page.closeForm()
                }
            }
        }
        desktop: Component {
            Item {
                OtherUserProfileStack {
                    anchors.fill: parent
                    mobile: false
                    fromRequest: page.fromRequest
                    userId: page.reportedUserId
                    missionId: page.missionId
                }
                Rectangle {
                    objectName: "reportBarrier"
                    anchors.fill: parent
                    color: Qt.rgba(0, 0, 0, 0.5)
                    MouseArea { anchors.fill: parent; onClicked: page.dismiss() }
                }
                ReportAbusePopup {
                    anchors.centerIn: parent
                    availableHeight: parent.height
                    reportedUserId: page.reportedUserId
                    onCloseRequested: page.closeForm()
                }
            }
        }
    }
}
