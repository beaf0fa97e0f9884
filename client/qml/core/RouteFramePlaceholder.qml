// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core
import Tasklora.Shared

// Stands for a shell route's frame until its feature provides one: a title strip above the
// frame's own navigator.
Rectangle {
    id: frame

    property RoutePage routePage: null

    color: Theme.pageBackground
    implicitWidth: 640
    implicitHeight: 480

    Text {
        id: frameTitle
        textFormat: Text.PlainText
        x: 16
        y: 8
        text: frame.routePage ? frame.routePage.title : ""
        font.pixelSize: 14
        color: Theme.placeholderText
    }

    RouterView {
        anchors.fill: parent
        anchors.topMargin: frameTitle.height + 16
        depth: frame.routePage ? frame.routePage.depth + 1 : 1
    }
}
