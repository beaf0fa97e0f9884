// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// Shows the mobile, tablet or desktop variant of a page by the window width
// (≤480 mobile, ≤1024 tablet, else desktop). A missing tablet variant falls
// back to the desktop one; a missing mobile variant to the tablet, else the
// desktop one, so a narrow window is never blank. The variants may be components of
// files that bind their components, hence BoundLoader. A variant may also be given as its file
// (`…Source`, a resolved address): then only the shown variant's file is loaded and compiled,
// not all three with the file that uses the builder.
Item {
    id: root

    property Component mobile: null
    property Component tablet: null
    property Component desktop: null
    property url mobileSource
    property url tabletSource
    property url desktopSource
    // The logical window width; NaN when the item is in no window.
    property real windowWidth: Window.window ? Window.window.width : NaN

    // Nothing until the item is in a window.
    readonly property int variant: ResponsiveLayout.variantFor(!isNaN(windowWidth), windowWidth,
                                                               mobile !== null || String(mobileSource) !== "",
                                                               tablet !== null || String(tabletSource) !== "")
    readonly property Item item: loader.item

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    // The components made from files, by address; parented to the builder, which keeps them.
    property var _fromFiles: ({})
    function _component(given, source) {
        const address = String(source)
        if (given !== null || address === "")
            return given
        if (!_fromFiles[address])
            _fromFiles[address] = Qt.createComponent(source, Component.PreferSynchronous, root)
        return _fromFiles[address]
    }

    BoundLoader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.variant === ResponsiveLayout.Mobile ? root._component(root.mobile, root.mobileSource)
                       : root.variant === ResponsiveLayout.Tablet ? root._component(root.tablet, root.tabletSource)
                       : root.variant === ResponsiveLayout.Desktop ? root._component(root.desktop, root.desktopSource)
                       : null
    }
}
