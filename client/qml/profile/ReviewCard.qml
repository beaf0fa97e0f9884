// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// One received review: avatar, reviewer, date, five stars and the text.
Rectangle {
    id: card

    property string reviewerName: ""
    property string dateText: ""
    property int filledStars: 0
    property string review: ""

    implicitHeight: content.height + 32
    radius: 12
    color: "white"
    border.color: Theme.divider

    Column {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10

        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                width: 40
                height: 40
                radius: 20
                color: Theme.primaryPale
                ProfileIcon { anchors.centerIn: parent; name: "person"; color: Theme.primary; size: 22 }
            }
            Column {
                width: parent.width - 52 - stars.width - 12
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    // Set, so that a Latin name in an Arabic window starts beside the avatar.
                    horizontalAlignment: Text.AlignLeft
                    text: card.reviewerName
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.secondary
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: card.dateText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textHint
                }
            }
            Row {
                id: stars
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Repeater {
                    model: 5
                    delegate: ProfileIcon {
                        required property int index
                        name: "star"
                        size: 18
                        strokeWidth: 1.2
                        color: index < card.filledStars ? Theme.starFilled : Theme.starEmpty
                        fillColor: color
                    }
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: text.length > 0
            horizontalAlignment: Text.AlignLeft
            text: card.review
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textBody
        }
    }
}
