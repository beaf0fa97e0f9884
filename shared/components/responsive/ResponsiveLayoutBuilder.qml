// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// Shows the mobile, tablet or desktop variant of a page by the window width
// (≤480 mobile, ≤1024 tablet, else desktop). A missing tablet variant falls
// back to the desktop one; a missing mobile variant to the tablet, else the
// desktop one, so a narrow window is never blank. The variants may be components of
// files that bind their components, hence BoundLoader.
Item {
    id: root

    property Component mobile: null
    property Component tablet: null
    property Component desktop: null
    // The logical window width; NaN when the item is in no window.
    property real windowWidth: Window.window ? Window.window.width : NaN

    // Nothing until the item is in a window.
    readonly property int variant: ResponsiveLayout.variantFor(!isNaN(windowWidth), windowWidth, mobile !== null,
                                                               tablet !== null)
    readonly property Item item: loader.item

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    BoundLoader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.variant === ResponsiveLayout.Mobile ? root.mobile
                       : root.variant === ResponsiveLayout.Tablet ? root.tablet
                       : root.variant === ResponsiveLayout.Desktop ? root.desktop : null
    }
}
