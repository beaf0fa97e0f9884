// SPDX-License-Identifier: MIT
// qml-load: compile-only
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Chat

// One row of the message list: the day chip when a day starts, the author's name above the
// first of a run of incoming messages, the bubble with its avatar, the reactions and, under the
// last outgoing message, its status. Optional parts are loaded only where a row has them, so
// that recycled rows stay light.
Item {
    id: row

    required property int index
    required property string messageId
    required property string text
    required property string kind
    required property bool isOwn
    required property string authorName
    required property string authorPhoto
    required property bool showAuthorName
    required property bool showAvatar
    required property string timeText
    required property string dayLabel
    required property bool showDaySeparator
    required property bool hasReply
    required property string replyText
    required property string replyAuthorName
    required property string replyKind
    required property var reactions
    required property bool hasReactions
    required property string status
    required property bool showStatus
    required property bool isPending
    required property string localImage
    required property string mediaUrl
    required property int voiceDurationMs
    required property string customType
    required property bool cardAccepted
    required property string cardTitle
    required property string cardBody
    required property bool hasLink
    required property bool canResend

    property bool locked: false
    property real maxBubbleWidth: 320
    property bool mirrored: false
    // The colour emoji font the reactions are drawn in.
    property string emojiFamily: ""

    signal replyRequested(int index)
    signal reactionMenuRequested(int index, Item anchor)
    signal reactionsRequested(int index)
    signal shown(int index)
    signal resendRequested(int index, Item anchor)

    readonly property bool isCard: kind === "custom" && customType === "status"
    readonly property bool isLocalPicture: kind === "custom" && customType === "pendingImage"
    // +1 towards the reading end (right in left-to-right).
    readonly property real _readingSign: mirrored ? -1 : 1
    readonly property real _swipe: swipe.active ? swipe.translation.x * _readingSign : 0
    // Own messages sit at the reading end. Placed by x, not by switching anchors: a recycled
    // row that changes sides under mirroring kept both anchors and stretched across the list.
    readonly property bool _atEnd: isOwn !== mirrored

    width: ListView.view ? ListView.view.width : 320
    height: column.height

    Component.onCompleted: row.shown(row.index)
    ListView.onReused: row.shown(row.index)

    Column {
        id: column
        width: parent.width
        topPadding: row.showDaySeparator ? 0 : 2
        bottomPadding: 2

        BoundLoader {
            width: parent.width
            active: row.showDaySeparator && row.dayLabel !== ""
            visible: active
            sourceComponent: Item {
                height: chip.height + 24
                Rectangle {
                    id: chip
                    anchors.centerIn: parent
                    width: dayText.implicitWidth + 20
                    height: dayText.implicitHeight + 8
                    radius: height / 2
                    color: "white"
                    Text {
                        id: dayText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: row.dayLabel
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        color: Theme.chatMessageText
                    }
                }
            }
        }

        BoundLoader {
            active: row.showAuthorName && !row.isCard && row.authorName !== ""
            visible: active
            x: row.mirrored ? parent.width - width - 56 : 56
            sourceComponent: Text {
                textFormat: Text.PlainText
                bottomPadding: 2
                text: row.authorName
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Theme.chatIcon
            }
        }

        // The bubble with its avatar; slides while swiped.
        Item {
            id: line
            width: parent.width
            height: Math.max(content.height, 32)

            BoundLoader {
                id: replyHint
                active: row._swipe > 8
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 8
                opacity: Math.min(1, row._swipe / 64)
                sourceComponent: ConversationGlyph { name: "reply"; size: 20; color: Theme.textMeta }
            }
            BoundLoader {
                id: timeHint
                active: row._swipe < -8
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 8
                opacity: Math.min(1, -row._swipe / 48)
                sourceComponent: Text {
                    textFormat: Text.PlainText
                    objectName: "swipeTime"
                    text: row.timeText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textMeta
                }
            }

            Item {
                id: content
                objectName: "swipeContent"
                width: parent.width
                height: Math.max(bubble.height, avatar.height)
                x: Math.max(-64, Math.min(80, row._swipe)) * row._readingSign
                Behavior on x {
                    enabled: !swipe.active
                    NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                }

                BoundLoader {
                    id: avatar
                    active: row.showAvatar && !row.isCard
                    width: 32
                    height: active ? 32 : 0
                    anchors.bottom: parent.bottom
                    x: row._atEnd ? parent.width - width - 12 : 12
                    sourceComponent: UserAvatar { photoPath: row.authorPhoto }
                }

                Item {
                    id: bubble
                    objectName: "bubble_" + row.messageId
                    width: row.isCard ? Math.min(620, row.width - 24) : body.item ? body.item.width : 0
                    height: body.item ? body.item.height : 0
                    x: row.isCard ? (parent.width - width) / 2 : row._atEnd ? parent.width - width - 52 : 52

                    // Rounded 12 everywhere but 4 at the corner next to the avatar.
                    Rectangle {
                        anchors.fill: parent
                        visible: !row.isCard && !row.isLocalPicture
                        radius: 12
                        color: row.isOwn ? Theme.bubbleOwn : "white"
                        Rectangle {
                            width: 12
                            height: 12
                            radius: 4
                            color: parent.color
                            anchors.bottom: parent.bottom
                            x: row._atEnd ? parent.width - width : 0
                        }
                    }

                    BoundLoader {
                        id: body
                        sourceComponent: row.isCard ? cardBody
                                       : row.isLocalPicture ? localPictureBody
                                       : row.kind === "image" ? imageBody
                                       : row.kind === "voice" ? voiceBody
                                       : textBody
                    }

                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        acceptedButtons: Qt.RightButton
                        enabled: !row.locked && !row.isPending
                        onTapped: row.reactionMenuRequested(row.index, bubble)
                    }
                    TapHandler {
                        enabled: !row.locked && !row.isPending
                        onLongPressed: row.reactionMenuRequested(row.index, bubble)
                    }
                }
            }

            DragHandler {
                id: swipe
                target: null
                yAxis.enabled: false
                enabled: !row.isPending
                onActiveChanged: {
                    if (!active && row._lastSwipe > 64 && !row.locked)
                        row.replyRequested(row.index)
                }
                onTranslationChanged: row._lastSwipe = translation.x * row._readingSign
            }
        }

        BoundLoader {
            active: row.hasReactions
            visible: active
            x: row.isOwn !== row.mirrored ? parent.width - width - 60 : 60
            sourceComponent: Row {
                topPadding: 2
                spacing: 4
                Repeater {
                    model: row.reactions
                    delegate: Rectangle {
                        id: reactionChip
                        required property var modelData
                        objectName: "reactionChip"
                        width: chipRow.implicitWidth + 16
                        height: 28
                        radius: 14
                        color: "white"
                        border.color: modelData.mine ? Theme.bubbleOwnBorder : Theme.boxBorder
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 4
                            // The colour emoji font; native glyphs keep its colours under every renderer.
                            Text {
                                objectName: "reactionEmoji"
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: reactionChip.modelData.emoji
                                font.family: row.emojiFamily
                                font.pixelSize: 18
                                renderType: Text.NativeRendering
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: reactionChip.modelData.count > 1
                                textFormat: Text.PlainText
                                text: LocalizationService.number(reactionChip.modelData.count)
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                color: Theme.secondary
                            }
                        }
                        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: row.reactionsRequested(row.index) }
                    }
                }
            }
        }

        BoundLoader {
            active: row.showStatus
            visible: active
            x: row.mirrored ? 56 : parent.width - width - 56
            sourceComponent: Text {
                textFormat: Text.PlainText
                id: marks
                objectName: row.status === "undelivered" ? "undeliveredMark" : "statusMarks"
                topPadding: 2
                leftPadding: row.canResend ? 8 : 0
                rightPadding: row.canResend ? 8 : 0
                text: row.status === "read" ? "✓✓" : row.status === "delivered" ? "✓✓" : row.status === "undelivered" ? "!" : "🕓"
                font.pixelSize: row.status === "undelivered" ? 14 : 12
                font.bold: row.status === "undelivered"
                color: row.status === "read" ? Theme.readReceipt : row.status === "undelivered" ? Theme.dangerDark : Theme.chatTextMuted
                // A handler inside a Text does not see the press: a mouse area takes it.
                MouseArea {
                    anchors.fill: parent
                    enabled: row.canResend && !row.locked
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.resendRequested(row.index, marks)
                }
            }
        }
    }

    property real _lastSwipe: 0

    Component {
        id: textBody
        Column {
            id: textColumn
            readonly property real inner: Math.min(row.maxBubbleWidth - 20,
                                                   Math.max(message.implicitWidth, timeLabel.implicitWidth,
                                                            quoteLoader.item ? quoteLoader.item.naturalWidth : 0))
            width: inner + 20
            padding: 10
            spacing: 4
            BoundLoader {
                id: quoteLoader
                active: row.hasReply
                visible: active
                width: textColumn.inner
                sourceComponent: quoteComponent
            }
            TextEdit {
                id: message
                objectName: "messageText"
                width: textColumn.inner
                text: row.text
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 16
                color: Qt.rgba(0, 0, 0, 0.87)
                selectionColor: Theme.textSelection
                selectedTextColor: "black"
                // The text takes the presses (for selecting): the menu gestures are read here too.
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    acceptedButtons: Qt.RightButton
                    enabled: !row.locked && !row.isPending
                    onTapped: row.reactionMenuRequested(row.index, message)
                }
                TapHandler {
                    enabled: !row.locked && !row.isPending
                    onLongPressed: row.reactionMenuRequested(row.index, message)
                }
            }
            BoundLoader {
                active: row.hasLink
                visible: active && item !== null && item.visible
                width: textColumn.inner
                sourceComponent: LinkPreviewCard { text: row.text; incoming: !row.isOwn }
            }
            Text {
                id: timeLabel
                objectName: "messageTime"
                textFormat: Text.PlainText
                x: row.mirrored ? 10 : textColumn.width - width - 10
                text: row.timeText
                font.family: Theme.fontFamily
                font.pixelSize: 11
                color: Theme.textMeta
            }
        }
    }

    Component {
        id: quoteComponent
        Rectangle {
            readonly property real naturalWidth: Math.max(author.implicitWidth, quoted.implicitWidth) + 14
            height: quoteColumn.implicitHeight + 8
            radius: 6
            color: row.isOwn ? Theme.bubbleOwnInset : Theme.bubbleOtherInset
            // The bar at the reading start.
            Rectangle { anchors.left: parent.left; width: 3; height: parent.height; radius: 1.5; color: Theme.chatGreen }
            Column {
                id: quoteColumn
                anchors.left: parent.left
                anchors.leftMargin: 10
                y: 4
                width: parent.width - 14
                Text {
                    id: author
                    textFormat: Text.PlainText
                    width: parent.width
                    visible: text !== ""
                    text: row.replyAuthorName
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.chatGreen
                }
                Text {
                    id: quoted
                    textFormat: Text.PlainText
                    width: parent.width
                    text: row.replyKind === "image" ? "📷" : row.replyKind === "voice" ? "🎤"
                        : row.replyKind === "system" ? "ℹ" : row.replyText
                    maximumLineCount: 2
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.chatIcon
                }
            }
        }
    }

    Component {
        id: imageBody
        Item {
            width: Math.min(row.maxBubbleWidth, 260)
            height: width * 0.75
            NetworkImageViewer {
                objectName: "messagePicture"
                anchors.fill: parent
                anchors.margins: 4
                path: row.mediaUrl
                layer.enabled: false
            }
            // On a dark backing: the picture may be as light as the text. At 55 % black the
            // white text keeps 4.5:1 even over a white picture.
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                width: pictureTime.implicitWidth + 12
                height: pictureTime.implicitHeight + 4
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.55)
                Text {
                    id: pictureTime
                    objectName: "pictureTime"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: row.timeText
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: "white"
                }
            }
        }
    }

    Component {
        id: localPictureBody
        // Drawn from the file at once, while the upload runs.
        Item {
            width: Math.min(230, row.maxBubbleWidth)
            height: picture.status === Image.Ready && picture.implicitWidth > 0
                    ? Math.min(width * picture.implicitHeight / picture.implicitWidth, 320) : width * 0.75
            // Read once for its proportions (not drawn), then drawn cut to the corners.
            Image {
                id: picture
                objectName: "localPicture"
                anchors.fill: parent
                visible: false
                source: row.localImage
                sourceSize.width: 460
                asynchronous: true
            }
            RoundedPicture {
                anchors.fill: parent
                source: row.localImage
                radius: 12
            }
        }
    }

    Component {
        id: voiceBody
        Item {
            width: Math.max(voice.implicitWidth, 200) + 16
            height: Math.max(voice.implicitHeight, 40) + 16
            // By address: the voice module, and with it the sound libraries, load with the
            // first voice message shown.
            Loader {
                id: voice
                anchors.fill: parent
                anchors.margins: 8
                source: "VoiceMessagePart.qml"
                onLoaded: {
                    voice.item.source = Qt.binding(() => row.mediaUrl);
                    voice.item.durationMs = Qt.binding(() => row.voiceDurationMs);
                    voice.item.incoming = Qt.binding(() => !row.isOwn);
                }
            }
        }
    }

    Component {
        id: cardBody
        CustomMessageStatusWidget {
            width: Math.min(620, row.width - 24)
            accepted: row.cardAccepted
            title: row.cardTitle
            body: row.cardBody
        }
    }
}
