// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Core

// The pages of one navigator of the router, without transitions: every page stays alive
// while covered, only the top one is shown. A frame page nests another RouterView.
Item {
    id: view

    property int depth: 0
    readonly property RoutePageModel pageModel: Router.pages(depth)

    Repeater {
        model: view.pageModel

        delegate: Loader {
            id: pageLoader

            required property RoutePage routePage
            required property url qml

            // The repeater puts its pages in the view. This file stays unbound: under Qt 6.4, bound,
            // a page opened again after its route was left came up empty.
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            visible: !routePage.covered
            Component.onCompleted: pageLoader.setSource(pageLoader.qml, { routePage: pageLoader.routePage })
        }
    }
}
