// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Community
import Tasklora.Shared

// The page a named route draws, underneath an overlay; a plain light surface while that
// route has no page of its own yet.
Rectangle {
    id: view

    property string routeName: ""
    property var pathParameters: ({})

    color: Theme.pageBackground

    RouteBackdrop {
        id: backdrop
        routeName: view.routeName
        pathParameters: view.pathParameters
        onChanged: view.reload()
    }

    function reload() {
        if (backdrop.qml.toString().length === 0) {
            loader.source = ""
            return
        }
        loader.setSource(backdrop.qml, { routePage: backdrop.page })
    }

    Loader {
        id: loader
        anchors.fill: parent
    }
    Component.onCompleted: reload()
}
