// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The body of the desktop and tablet app bars: wordmark, navigation chips, then language,
// coins, bell and avatar. Everything it shows comes from its AppBarModel.
Rectangle {
    id: bar

    property alias layout: barModel.layout
    property real spacing: 16
    property real titleSpacing: 24
    readonly property AppBarModel model: barModel

    implicitHeight: 88
    color: "white"

    AppBarModel { id: barModel }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }

    BrandWordmark {
        id: wordmark
        anchors.left: parent.left
        anchors.leftMargin: bar.titleSpacing
        anchors.verticalCenter: parent.verticalCenter
        versionText: barModel.versionText
        onLogoTapped: barModel.goHome()
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: bar.titleSpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: bar.spacing

        LanguageSelector {
            anchors.verticalCenter: parent.verticalCenter
            currentLocale: barModel.localeCode
            onLanguageChosen: locale => barModel.chooseLanguage(locale)
        }
        CoinCounter {
            objectName: "coinCounter"
            anchors.verticalCenter: parent.verticalCenter
            visible: barModel.signedIn
            width: visible ? implicitWidth : 0
            coinsText: barModel.coinsText
            tourKey: visible ? barModel.coinsKey : ""
        }
        NotificationBell {
            objectName: "notificationBell"
            anchors.verticalCenter: parent.verticalCenter
            visible: barModel.signedIn
            width: visible ? implicitWidth : 0
            showDot: barModel.showNotificationDot
            tourKey: visible ? barModel.notificationsKey : ""
            onTapped: barModel.openNotifications()
        }
        AvatarMenuButton {
            objectName: "avatarMenu"
            anchors.verticalCenter: parent.verticalCenter
            model: barModel
        }
    }

    // The navigation menu takes the width between the wordmark and the actions.
    Item {
        id: menuArea
        anchors.left: wordmark.right
        anchors.right: actions.left
        anchors.leftMargin: bar.titleSpacing
        anchors.rightMargin: bar.titleSpacing
        anchors.verticalCenter: parent.verticalCenter
        height: 46

        Rectangle {
            id: pill
            anchors.centerIn: parent
            height: 46
            width: Math.min(parent.width, chips.implicitWidth + 16)
            radius: 48
            color: Theme.appBarPill
            Rectangle {
                z: -1
                anchors.fill: parent
                anchors.topMargin: 2
                anchors.bottomMargin: -2
                radius: parent.radius
                color: Qt.rgba(0, 0, 0, 0.04)
            }

            Row {
                id: chips
                anchors.centerIn: parent
                spacing: 0
                readonly property real chipWidth: Math.max(56, Math.min(140, (menuArea.width - 16) / Math.max(1, repeater.count)))

                Repeater {
                    id: repeater
                    model: barModel.destinations
                    TopNavChip {
                        required property var model
                        readonly property var modelData: model
                        width: chips.chipWidth
                        label: qsTrId(modelData.labelKey)
                        active: modelData.active
                        badgeText: modelData.badgeText
                        tourKey: modelData.tourKey
                        onTapped: barModel.navigateTo(modelData.routeName)
                    }
                }
            }
        }
    }

    LazyPopup {
        id: panel
        host: bar
        source: Qt.resolvedUrl("NotificationPanel.qml")
        properties: ({ objectName: "notificationPanel", model: barModel })
        onCreated: popup => {
            popup.alignLeft = Qt.binding(() => barModel.notificationDialogOnLeft)
            popup.topOffset = Qt.binding(() => bar.mapToItem(null, 0, bar.height).y)
        }
    }
    Connections {
        target: barModel
        function onNotificationsFetched() { panel.open() }
    }
}
