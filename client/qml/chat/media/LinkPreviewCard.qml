// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Chat

// The preview of the first web link of a message: picture, title, description and site.
// Takes no room while there is no link or no preview.
Item {
    id: root

    property string text
    property bool incoming

    visible: loader.ready
    implicitWidth: 280
    implicitHeight: visible ? card.height : 0

    LinkPreviewLoader {
        id: loader
        text: root.text
    }

    Rectangle {
        id: card
        width: root.width
        height: column.height
        radius: 8
        color: root.incoming ? Theme.bubbleOtherInset : Theme.bubbleOwnInset
        clip: true

        Rectangle {
            width: 3
            height: parent.height
            anchors.left: parent.left
            color: root.incoming ? Theme.chatGreen : Theme.chatOwnAccent
        }

        Column {
            id: column
            width: parent.width

            LinkPreviewImage {
                visible: loader.hasImage
                width: parent.width
                height: visible ? Math.min(width * 0.52, 180) : 0
                loader: loader
                radius: 8
            }

            Column {
                anchors.left: parent.left
                anchors.leftMargin: 11
                width: parent.width - 19
                topPadding: 6
                bottomPadding: 8
                spacing: 2

                Text {
                    width: parent.width
                    visible: text !== ""
                    text: loader.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.secondary
                }
                Text {
                    width: parent.width
                    visible: text !== ""
                    text: loader.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.linkPreviewText
                }
                Text {
                    width: parent.width
                    text: loader.host
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.chatMediaText
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Qt.openUrlExternally(loader.link)
        }
    }
}
