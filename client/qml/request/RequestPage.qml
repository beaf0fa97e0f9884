// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the state holders of the running client)
import QtQuick
import Tasklora.Shared

// The worker's requests in the layout of the window's width.
ResponsiveLayoutBuilder {
    mobile: Component { MyRequestsPageMobile {} }
    tablet: Component { RequestPageDesktopView { compact: true } }
    desktop: Component { RequestPageDesktopView {} }
}
