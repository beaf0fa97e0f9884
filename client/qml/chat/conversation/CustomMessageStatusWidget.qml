// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// A system message as a status card: the badge, the fixed title and the message, on a wash of
// green (accepted) or red (rejected).
Rectangle {
    id: card

    property bool accepted: false
    property string title: ""
    property string body: ""
    readonly property color tone: accepted ? Theme.successDark : Theme.dangerDark

    implicitWidth: 620
    height: content.implicitHeight + 24
    radius: 14
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.22)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.rgba(card.tone.r, card.tone.g, card.tone.b, 0.14) }
        GradientStop { position: 1; color: Theme.light.surface }
    }

    component IconBadge: Rectangle {
        id: badgeRoot
        property color tone
        property string icon
        width: 38
        height: 38
        radius: 10
        color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
        border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.25)
        Rectangle {
            anchors.centerIn: parent
            width: 26
            height: 26
            radius: 8
            color: badgeRoot.tone
            ConversationGlyph {
                anchors.centerIn: parent
                name: badgeRoot.icon
                size: 16
                color: "white"
            }
        }
    }

    Row {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12
        IconBadge {
            id: badge
            tone: card.tone
            icon: card.accepted ? "verified" : "cancel"
        }
        Column {
            width: parent.width - badge.width - 12
            spacing: 2
            Text {
                textFormat: Text.PlainText
                objectName: "cardTitle"
                width: parent.width
                text: card.title
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.ExtraBold
                color: Theme.secondary
            }
            Text {
                textFormat: Text.PlainText
                objectName: "cardBody"
                width: parent.width
                text: card.body
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.textBodyCool
            }
        }
    }
}
