// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The language selector's menu: one entry per language of `languages`, the current one
// marked; choosing one goes to `languages`.
Menu {
    id: languageMenu

    property LanguageSelectorModel languages: null
    // The selector's chip, which the menu is at least as wide as.
    property real chipWidth: 0
    // The selector's mirroring: the menu lives in the overlay, outside the page's.
    property bool pageMirrored: false

    objectName: "languageMenu"
    y: 50
    padding: 6
    width: Math.max(180, chipWidth)

    background: Rectangle {
        implicitWidth: 180
        radius: 12
        color: "white"
        border.color: Theme.borderLight
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.08)
        }
    }

    Repeater {
        model: languageMenu.languages ? languageMenu.languages.names : []
        MenuItem {
            id: entry
            required property string modelData
            required property int index
            objectName: "languageEntry_" + languageMenu.languages.locales[index]
            height: 48
            width: languageMenu.availableWidth
            contentItem: Text {
                textFormat: Text.PlainText
                text: entry.modelData
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: languageMenu.languages.currentName === entry.modelData ? Font.DemiBold : Font.Normal
                color: languageMenu.languages.currentName === entry.modelData ? Theme.primary : Theme.secondary
                verticalAlignment: Text.AlignVCenter
                // Every name starts on the page's start side, whatever its script.
                horizontalAlignment: languageMenu.pageMirrored ? Text.AlignRight : Text.AlignLeft
                leftPadding: 12
                rightPadding: 12
            }
            background: Rectangle {
                radius: 8
                color: entry.highlighted ? Theme.withAlpha(Theme.primary, 0.10) : "transparent"
            }
            onTriggered: languageMenu.languages.choose(index)
        }
    }
}
