// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
// qml-load: compile-only (needs the page's sign-in state)
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Authentication

// The sign-in page at desktop and tablet widths: a white card over a dark layer, two tabs
// that show the same form and share one sign-in state.
Item {
    id: page

    property string from: ""
    property var showDialog: null
    // The sign-in state and the ticked terms of the route page, kept across its variants.
    required property SignInModel notifier
    property bool agreed: false
    readonly property alias form: form

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    Rectangle {
        id: card
        objectName: "signInCard"
        anchors.centerIn: parent
        width: Math.min(400, page.width - 40)
        height: Math.min(700, page.height - 40, tabs.height + content.contentHeight + 1)
        radius: 20
        color: "white"
        clip: true

        TabBar {
            id: tabs
            objectName: "signInTabs"
            width: parent.width
            height: 52
            // The tabs' own height: a tab taller than the bar's content is centred on it, half
            // outside the card's top edge.
            contentHeight: height
            // Transparent, so the card's rounded corners show.
            background: Item {
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
            }
            // Each tab validates its own form: a tab change drops the other's messages.
            onCurrentIndexChanged: form.clearErrors()

            Repeater {
                model: ["generic_Login", "Sign_up"]
                delegate: TabButton {
                    id: tab
                    required property string modelData
                    required property int index
                    height: tabs.height
                    text: qsTrId(modelData)
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: tab.text
                        font: tab.font
                        color: tab.checked ? Theme.secondary : Theme.tabUnselectedLabel
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Item {
                        Rectangle {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width * 0.6
                            height: 3
                            radius: 1.5
                            color: Theme.primary
                            visible: tab.checked
                        }
                        // Inside the tab: the card clips what lies outside it.
                        FocusRing { control: tab; gap: -4; radius: 8 }
                    }
                }
            }
        }

        Flickable {
            id: content
            objectName: "signInScroll"
            anchors.top: tabs.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentHeight: form.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // Shown while the form does not fit, so that a cut-off button reads as "scroll".
            ScrollBar.vertical: ScrollBar {
                objectName: "signInScrollBar"
                policy: content.contentHeight > content.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            // A control reached with Tab below or above the visible part scrolls into view.
            Connections {
                target: page.Window.window
                function onActiveFocusItemChanged() {
                    const item = page.Window.activeFocusItem
                    let up = item
                    while (up && up !== form)
                        up = up.parent
                    if (!up)
                        return
                    const top = item.mapToItem(content.contentItem, 0, 0).y - 12
                    const bottom = top + item.height + 24
                    if (top < content.contentY)
                        content.contentY = Math.max(0, top)
                    else if (bottom > content.contentY + content.height)
                        content.contentY = Math.min(content.contentHeight - content.height, bottom - content.height)
                }
            }

            SignInForm {
                id: form
                x: 28
                y: 20
                width: content.width - 56
                notifier: page.notifier
                agreed: page.agreed
                onAgreedChanged: page.agreed = agreed
                mobile: false
                from: page.from
                showDialog: page.showDialog
            }
        }
    }
}
