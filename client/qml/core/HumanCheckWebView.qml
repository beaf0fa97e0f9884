// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the web engine started before the application object)
import QtQuick
import QtWebEngine
import QtWebChannel
import Tasklora.Core

// The challenge page in a web view: loaded once with the client's address as its base, every
// navigation away refused, no new windows, events carried to the controller by the channel.
WebEngineView {
    id: view

    property HumanCheckController controller: null

    backgroundColor: "transparent"
    webChannel: channel
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessRemoteUrls: false
    settings.showScrollBars: false
    // Loading the challenge must not take the keyboard from the field being typed in.
    settings.focusOnNavigationEnabled: false

    WebChannel { id: channel }

    onControllerChanged: {
        if (!controller)
            return
        channel.registerObject("humanCheck", controller.bridge)
        // The challenge's "auto" language is the browser's: the user's, not the system's.
        if (controller.pageLanguage.length > 0)
            view.profile.httpAcceptLanguage = controller.pageLanguage
        view.loadHtml(controller.beginLoad(), controller.baseUrl)
    }

    onNavigationRequested: request => {
        if (view.controller && view.controller.acceptsNavigation(request.url, request.isMainFrame))
            request.accept()
        else
            request.reject()
    }

    // Links of the challenge that want a window of their own are not followed.
    onNewWindowRequested: request => {}

    // Retry after the challenge's script could not load.
    Connections {
        target: view.controller
        function onReloadRequested() {
            view.loadHtml(view.controller.beginLoad(), view.controller.baseUrl)
        }
    }

    onRenderProcessTerminated: (status, code) => {
        if (view.controller)
            view.loadHtml(view.controller.beginLoad(), view.controller.baseUrl)
    }
}
