// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The mobile header: nothing on the sign-in pages; signed in the avatar, the area's title,
// coins, bell and language; signed out the language and the pulsing start button.
Item {
    id: header

    readonly property AppBarModel model: barModel

    implicitHeight: barModel.signInPage ? 0 : card.height
    visible: !barModel.signInPage

    AppBarModel {
        id: barModel
        layout: RootLayout.Mobile
    }

    Rectangle {
        id: card
        width: parent.width
        height: content.implicitHeight + 20
        color: "white"
        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 6
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.06) }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10

            LoggedInHeader {
                width: parent.width
                visible: barModel.signedIn
                model: barModel
            }
            LoggedOutHeader {
                width: parent.width
                visible: !barModel.signedIn
                model: barModel
            }
            AnimatedStartButton {
                visible: !barModel.signedIn
                width: parent.width
                height: 38

                Rectangle {
                    width: parent.width
                    height: 38
                    radius: 30
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.primary }
                        GradientStop { position: 1; color: Theme.primaryDark }
                    }
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        anchors.topMargin: 3
                        anchors.bottomMargin: -3
                        radius: parent.radius
                        color: Theme.withAlpha(Theme.primary, 0.25)
                    }
                    Text {
                        anchors.centerIn: parent
                        text: qsTrId("start_mission_Now")
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.bold: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: barModel.navigateTo("login")
                    }
                }
            }
        }
    }

    LazyPopup {
        id: panel
        host: header
        source: Qt.resolvedUrl("NotificationPanel.qml")
        properties: ({ objectName: "notificationPanel", model: barModel, maxWidth: 320, maxHeight: 400 })
        onCreated: popup => popup.topOffset = Qt.binding(() => header.mapToItem(null, 0, card.height).y)
    }
    Connections {
        target: barModel
        function onNotificationsFetched() { panel.open() }
    }
}
