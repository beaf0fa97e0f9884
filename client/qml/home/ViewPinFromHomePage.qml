// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the mission and pin state holders from the running client)
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// "viewOtherPin" over the home map: the pin view of the route's pin.
Item {
    id: page

    property RoutePage routePage: null
    readonly property bool drawsOwnChrome: true

    ViewPinPanel {
        anchors.fill: parent
        pinId: page.routePage ? String(page.routePage.pathParameters["idPin"] || "") : ""
        mobile: ResponsiveLayout.widthClassOf(page.Window.width) === ResponsiveLayout.Mobile
    }
}
