// SPDX-License-Identifier: MIT
// qml-load: compile-only (needs the web engine started before the application object)
import QtQuick
import QtWebEngine
import Tasklora.Payment

// The card processor's page: it may move between web pages, but its return to the client's
// own address is caught by the browser controller and routed inside the client. Nothing of
// the session is kept on disk.
WebEngineView {
    id: view

    property PaymentBrowser browser: null

    profile: WebEngineProfile { offTheRecord: true }
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessRemoteUrls: false

    onBrowserChanged: if (browser && browser.active) view.url = browser.url

    onNavigationRequested: request => {
        if (view.browser && view.browser.acceptsNavigation(request.url, request.isMainFrame))
            request.accept()
        else
            request.reject()
    }

    // A page that wants a window of its own stays in this one.
    onNewWindowRequested: request => {
        if (view.browser && view.browser.acceptsNavigation(request.requestedUrl, true))
            view.url = request.requestedUrl
    }
}
