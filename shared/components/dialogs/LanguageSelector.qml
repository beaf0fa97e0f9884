// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// The language menu of the app bars: a white pill with the current language;
// choosing an entry emits its locale code for the localization service.
Item {
    id: root

    property string currentLocale: "en_US"
    signal languageChosen(string locale)

    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight

    LanguageSelectorModel {
        id: languages
        currentLocale: root.currentLocale
        onLanguageChosen: locale => root.languageChosen(locale)
    }

    Rectangle {
        id: pill
        objectName: "languageChip"
        implicitWidth: row.implicitWidth + 28
        implicitHeight: 36
        radius: height / 2
        color: area.containsMouse ? Theme.listHover : "white"
        border.color: Theme.borderLight
        border.width: 1

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Icon {
                name: "language"
                size: 18
                strokeWidth: 1.6
                color: Theme.primary
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                text: languages.currentName
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.secondary
                anchors.verticalCenter: parent.verticalCenter
            }
            Icon {
                name: "expand_more"
                size: 18
                color: Theme.secondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: menu.open()
            onContainsMouseChanged: if (containsMouse) tip.made()
        }
    }

    // The hover tip, made the first time the pointer comes over the chip.
    LazyPopup {
        id: tip
        host: pill
        source: Qt.resolvedUrl("HoverTip.qml")
        onCreated: popup => {
            popup.text = Qt.binding(() => qsTrId("select_language"))
            popup.visible = Qt.binding(() => area.containsMouse && !menu.shown)
        }
    }

    // Made the first time it is opened.
    LazyPopup {
        id: menu
        host: root
        source: Qt.resolvedUrl("LanguageMenu.qml")
        properties: ({ languages: languages })
        onCreated: popup => {
            popup.chipWidth = Qt.binding(() => pill.width)
            popup.pageMirrored = Qt.binding(() => root.LayoutMirroring.enabled)
        }
    }
}
