// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Client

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

            width: view.width
            height: view.height
            visible: !routePage.covered
            Component.onCompleted: pageLoader.setSource(pageLoader.qml, { routePage: pageLoader.routePage })
        }
    }
}
