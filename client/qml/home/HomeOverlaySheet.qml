// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core

// The phone's sheet of a child route of "/home" (HomeOverlaySlot), from the bottom; once
// closed it goes back to "home". Read and made when such a route is first shown.
MissionSheet {
    id: sheet

    property HomeOverlaySlot slot: null

    openFraction: 0.7
    backdropOpacity: 0.35
    showHandle: !sheetPage.drawsChrome
    onDismissed: if (sheet.slot && sheet.slot.visible && sheet.slot.routePage) Router.goNamed("home")

    OverlayPanelFrame {
        id: sheetPage
        anchors.fill: parent
        routePage: sheet.slot ? sheet.slot.routePage : null
        pageUrl: sheet.slot ? sheet.slot.panelUrl : ""
        onCloseRequested: sheet.close()
    }
}
