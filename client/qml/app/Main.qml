// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import "root"
import Tasklora.Client
import Tasklora.Core

// The root of the view tree: below the restart view (rebuilt on every change of language)
// the root frame around the router's pages, the one toast host and the one result dialog,
// mirrored for right-to-left locales.
Rectangle {
    id: root

    color: Theme.scaffoldBackground
    implicitWidth: 1280
    implicitHeight: 720

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // A closed popup, dialog or menu gives the keyboard back to what opened it.
    FocusReturn {
        window: root.Window.window
    }

    RestartView {
        objectName: "restartView"
        anchors.fill: parent
        content: Component {
            Item {
                id: frame
                objectName: "rootFrame"

                RootPage {
                    anchors.fill: parent
                }
                ToastHost {
                    anchors.fill: parent
                }
                // The result dialog is made the first time a page shows a result.
                LazyPopup {
                    id: results
                    objectName: "resultDialog"
                    host: frame
                    source: Qt.resolvedUrl("root/ResultDialogHost.qml")
                }
                Connections {
                    target: ResultHost
                    enabled: results.item === null
                    function onChanged() {
                        if (ResultHost.open)
                            results.made()
                    }
                }
                Component.onCompleted: if (ResultHost.open) results.made()
            }
        }
    }
}
