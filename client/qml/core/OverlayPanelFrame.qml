// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The frame of a child route's page over its tree's root page: the feature page when it
// exists (the route's name and parameters stand in its place until then), on a white panel
// with a close button unless the page draws its own card and close button.
KeyboardScope {
    id: frame

    property RoutePage routePage: null
    property url pageUrl: ""
    // The feature page draws its own card and close button.
    readonly property bool drawsChrome: featurePage.item !== null && featurePage.item.drawsOwnChrome === true

    signal closeRequested()

    // Escape closes the panel as its close button does: the frame takes the keyboard when it is
    // made (a keyboard scope: the first Tab goes to the panel's first field), and keys that the
    // panel's fields leave come up to it.
    Keys.onEscapePressed: frame.closeRequested()

    Rectangle {
        anchors.fill: parent
        visible: !frame.drawsChrome
        color: "white"
    }
    // A tap anywhere on the panel stays on it: the dimmed page beneath would close it.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Loader {
        id: featurePage
        anchors.fill: parent
        active: frame.pageUrl.toString().length > 0
        source: frame.pageUrl
        onLoaded: if (item.hasOwnProperty("routePage")) item.routePage = Qt.binding(() => frame.routePage)
    }

    RoutePlaceholderPage {
        anchors.fill: parent
        visible: !featurePage.active
        routePage: frame.routePage
    }

    MapIcon {
        objectName: "overlayPanelClose"
        visible: !frame.drawsChrome
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        size: 24
        color: Theme.textDarkGrey
        path: "M5 6.4L6.4 5 12 10.6 17.6 5 19 6.4 13.4 12 19 17.6 17.6 19 12 13.4 6.4 19 5 17.6 10.6 12z"
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: frame.closeRequested() }
    }
}
