// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The profile shell: the desktop frame with the router's child above 1024, the mobile
// settings list up to it (the child is then not shown at all). A child that holds text typed in
// the desktop form shows that form's narrow layout instead of the list, on the same page, so
// that the typing goes on and the wide frame comes back with it.
Item {
    id: page

    property RoutePage routePage: null
    readonly property int childDepth: page.routePage ? page.routePage.depth + 1 : 1

    BoundLoader {
        anchors.fill: parent
        sourceComponent: ProfileViewRules.desktopFrame(page.width > 0 ? page.width : 1280) ? desktopFrame : narrow
    }
    Component {
        id: desktopFrame
        ProfileRootPageDesktop { childDepth: page.childDepth }
    }
    Component {
        id: narrow
        Item {
            id: narrowPage
            // Read when the narrow layout is built: whether the child keeps typed text.
            property bool formShown: false

            ProfileMobilePage {
                anchors.fill: parent
                visible: !narrowPage.formShown
            }
            Repeater {
                model: Router.pages(page.childDepth)
                delegate: BoundLoader {
                    id: childForm
                    required property RoutePage routePage
                    anchors.fill: parent
                    active: ProfileViewRules.narrowShowsForm(childForm.routePage)
                    onActiveChanged: narrowPage.formShown = active
                    Component.onCompleted: narrowPage.formShown = active
                    sourceComponent: ProfileInfoMobile { routePage: childForm.routePage }
                }
            }
        }
    }
}
