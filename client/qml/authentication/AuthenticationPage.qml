// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The "/login" page: the mobile form up to 480 wide, the desktop form above (tablets too).
ResponsiveLayoutBuilder {
    id: page

    property string from: ""
    property var showDialog: null

    mobile: Component { AuthLandingPageMobile { showDialog: page.showDialog } }
    tablet: Component { AuthLandingPage { from: page.from; showDialog: page.showDialog } }
    desktop: Component { AuthLandingPage { from: page.from; showDialog: page.showDialog } }
}
