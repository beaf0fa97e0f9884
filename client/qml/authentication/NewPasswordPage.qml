// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// The "/newPassword" page with the link's "token" and "login"; nothing at mobile widths.
ResponsiveLayoutBuilder {
    id: page

    property string token: ""
    property string login: ""
    property var showDialog: null

    desktop: Component {
        NewPasswordDesktop { token: page.token; login: page.login; showDialog: page.showDialog }
    }
}
