// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The add form as a route page. Inside the home overlay the slot already frames it; from the
// missions list it draws its own veil with the panel at the right edge or a bottom sheet.
Item {
    id: page

    property RoutePage routePage: null
    property bool framed: routePage && routePage.routeName === "addMissionFromMyMission"
    readonly property bool mobile: ResponsiveLayout.widthClassOf(Window.width) === ResponsiveLayout.Mobile
    readonly property string returnRoute: routePage && routePage.routeName === "addMissionFromMyMission"
                                          ? "myMissions" : "home"

    Rectangle {
        anchors.fill: parent
        visible: page.framed
        color: "black"
        opacity: page.mobile ? 0.35 : 0.4
        TapHandler { enabled: page.mobile; onTapped: Router.goNamed(page.returnRoute) }
    }

    Rectangle {
        id: panel
        color: "white"
        radius: page.framed ? 16 : 0
        width: !page.framed ? page.width : (page.mobile ? page.width : Math.min(400, page.width - 16))
        height: !page.framed ? page.height : (page.mobile ? page.height * 0.75 : page.height - 16)
        x: !page.framed ? 0 : (page.mobile ? 0 : (page.LayoutMirroring.enabled ? 8 : page.width - width - 8))
        y: !page.framed ? 0 : (page.mobile ? page.height - height : 8)

        AddMissionForm {
            anchors.fill: parent
            mobile: page.mobile
            showClose: page.framed
            returnRoute: page.returnRoute
        }
    }
}
