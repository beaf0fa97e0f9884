// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// The "/resetPassword" page: its mobile variant up to 480 wide, the desktop one above.
ResponsiveLayoutBuilder {
    id: page

    property var showDialog: null

    mobile: Component { ResetPasswordMobile { showDialog: page.showDialog } }
    desktop: Component { ResetPasswordDesktop { showDialog: page.showDialog } }
}
