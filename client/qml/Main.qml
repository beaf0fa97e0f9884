// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "root"

// The root of the view tree: the root frame around the router's pages, mirrored for
// right-to-left locales.
Rectangle {
    id: root

    color: Theme.scaffoldBackground
    implicitWidth: 1280
    implicitHeight: 720

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    RootPage {
        anchors.fill: parent
    }
}
