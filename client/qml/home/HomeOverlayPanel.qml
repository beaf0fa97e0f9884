// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core

// The desktop and tablet panel of a child route of "/home" (HomeOverlaySlot): read and made
// when such a route is first shown, not with the map.
OverlayPanelFrame {
    property HomeOverlaySlot slot: null

    routePage: slot ? slot.routePage : null
    pageUrl: slot ? slot.panelUrl : ""
    onCloseRequested: Router.goNamed("home")
}
