// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Client

// The signed-in header row: avatar (to the settings), the area's title, coins, bell and
// the language selector.
Item {
    id: row

    property AppBarModel model: null

    implicitHeight: 40

    UserAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        photoPath: row.model ? row.model.avatarPath : ""
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: row.model.navigateTo("profile_settings")
        }
    }

    Text {
        textFormat: Text.PlainText
        anchors.left: avatar.right
        anchors.right: trailing.left
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        // One size on every page: a long title (French) takes a second line, never a smaller
        // font.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.85
        elide: Text.ElideRight
        text: row.model && row.model.titleKey.length > 0 ? qsTrId(row.model.titleKey) : ""
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Theme.secondary
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        CoinCounter {
            anchors.verticalCenter: parent.verticalCenter
            boxSize: 36
            coinSize: 22
            outlinedBadge: true
            coinsText: row.model ? row.model.coinsText : "0"
        }
        NotificationBell {
            objectName: "notificationBell"
            anchors.verticalCenter: parent.verticalCenter
            compact: true
            showDot: row.model !== null && row.model.showNotificationDot
            onTapped: row.model.openNotifications()
        }
        LanguageSelector {
            anchors.verticalCenter: parent.verticalCenter
            currentLocale: row.model ? row.model.localeCode : "en_US"
            onLanguageChosen: locale => row.model.chooseLanguage(locale)
        }
    }
}
