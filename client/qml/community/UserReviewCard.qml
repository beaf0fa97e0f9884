// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// One received review: an avatar, the reviewer's name, the stars and the text.
Rectangle {
    id: card

    property int position: 1
    property string reviewer: ""
    property int stars: 0
    property string review: ""

    implicitHeight: content.implicitHeight + 24
    radius: 10
    color: Theme.reviewBackground

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 6

        // The card's whole width, so that a mirrored row starts at the card's right edge.
        Row {
            width: parent.width
            spacing: 10
            Rectangle {
                id: avatar
                width: 32
                height: 32
                radius: 16
                color: Theme.avatarBackground
                NavIcon { anchors.centerIn: parent; name: "person"; size: 18; color: Theme.avatarIcon }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - avatar.width - parent.spacing
                spacing: 2
                Text {
                    objectName: "reviewerName"
                    width: parent.width
                    // Set, so that a Latin name in an Arabic window starts beside the avatar.
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: card.reviewer
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.textStrong
                }
                StarRow { anchors.left: parent.left; filled: card.stars; starSize: 14; gap: 1; outlineEmpty: true }
            }
        }
        Text {
            textFormat: Text.PlainText
            visible: card.review.length > 0
            width: parent.width
            // Set, so that the text starts at the reading start of the window, whatever its script.
            horizontalAlignment: Text.AlignLeft
            text: card.review
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textDarkGrey
        }
    }
}
