// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Chat

// The conversation of one chat: the message list (newest at the bottom, pages loaded at both
// ends), the reply bar and the send bar. A locked thread shows the messages only.
Rectangle {
    id: root
    objectName: "conversationView"

    property string chatId
    property bool showOwnPhoto: true
    property bool voiceRecording: true
    property bool enterSends: true
    readonly property alias viewModel: vm
    readonly property alias listView: list
    readonly property bool mirrored: LayoutMirroring.enabled
    // Reactions in colour: the emoji font installed with the client (Windows has its own).
    readonly property string emojiFamily: Qt.fontFamilies().indexOf("Noto Color Emoji") >= 0 ? "Noto Color Emoji"
                                                                                             : "Segoe UI Emoji"

    // One line of the conversation's status.
    component StatusLine: Rectangle {
        property alias text: line.text
        width: parent ? parent.width : 0
        height: visible ? line.implicitHeight + 12 : 0
        color: Theme.warningPale
        Text {
            id: line
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.contentOnWarningPale
        }
    }

    color: Theme.chatBackground
    implicitWidth: 400
    implicitHeight: 600

    ConversationViewModel {
        id: vm
        chatId: root.chatId
        showOwnPhoto: root.showOwnPhoto
    }

    Item {
        id: listArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bars.top

        ListView {
            id: list
            objectName: "messageList"
            // Under the status line, which takes its own room: no message lies beneath it.
            anchors.top: statusStrip.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: !vm.empty
            model: vm.messages
            reuseItems: true
            clip: true
            topMargin: 8
            bottomMargin: 8
            boundsBehavior: Flickable.StopAtBounds
            // Stays at the newest message until the user scrolls away from it.
            property bool followEnd: true
            property int _anchorRow: -1
            property real _anchorOffset: 0

            // Only the user's own scrolling lets go of the end, or takes it again.
            onMovementStarted: followEnd = false
            onMovementEnded: followEnd = atYEnd
            onContentYChanged: list.checkEnds()
            onCountChanged: {
                if (followEnd)
                    Qt.callLater(list.toEnd)
                else if (_anchorRow >= 0)
                    placeAnchor()
            }
            onHeightChanged: if (followEnd) Qt.callLater(list.toEnd)
            onContentHeightChanged: if (followEnd) Qt.callLater(list.toEnd)

            function toEnd() {
                if (count === 0)
                    return
                positionViewAtEnd()
                // positionViewAtEnd stops short of the bottom margin.
                const end = contentHeight + originY + bottomMargin - height
                if (end > contentY)
                    contentY = end
            }
            // More at the top while the user is near it (or while the rows do not fill the
            // view), more at the bottom at its end. The list takes new rows in only once a
            // frame: read before that, a page that fills the view looks empty and asks another.
            function checkEnds() {
                forceLayout()
                vm.pageFrom(contentY - originY, height, contentHeight, followEnd, atYEnd)
            }
            Connections {
                target: vm
                function onStateChanged() { Qt.callLater(list.checkEnds) }
                function onDraftChanged() { sendBar.setText(vm.draft) }
                // Another chat starts at its newest message.
                function onChatIdChanged() {
                    list.followEnd = true
                    list._anchorRow = -1
                }
            }

            // Older rows arrive above: keep the row the user was looking at in place.
            Connections {
                target: vm.messages
                function onRowsAboutToBeInserted(parent, first, last) {
                    if (first !== 0 || list.count === 0 || list.followEnd)
                        return
                    const top = list.contentY + list.topMargin
                    list._anchorRow = list.indexAt(10, top + 1)
                    const item = list.itemAtIndex(list._anchorRow)
                    list._anchorOffset = item ? item.y - list.contentY : 0
                }
                // A row waiting to be placed means nothing in new rows.
                function onModelReset() { list._anchorRow = -1 }
                function onRowsInserted(parent, first, last) {
                    if (first !== 0 || list._anchorRow < 0)
                        return
                    list._anchorRow += last - first + 1
                    list.placeAnchor()
                }
            }
            // Puts the row the user looked at back where it was, once the list has taken the
            // rows in: while a flick runs it takes them later, and a row placed before that
            // would be placed among the old rows, at the newest message.
            function placeAnchor() {
                if (count < vm.messages.rowCount())
                    return
                const row = _anchorRow
                const offset = _anchorOffset
                _anchorRow = -1
                cancelFlick()
                positionViewAtIndex(row, ListView.Beginning)
                contentY -= offset - topMargin
            }

            delegate: MessageDelegate {
                locked: vm.locked
                mirrored: root.mirrored
                emojiFamily: root.emojiFamily
                maxBubbleWidth: Math.min(list.width * 0.72, 520)
                onShown: (index) => vm.rowShown(index)
                onReplyRequested: (index) => { vm.startReply(index); sendBar.focusInput() }
                onReactionMenuRequested: (index, anchor) => reactionPopup.openFor(index, messageId, anchor)
                onReactionsRequested: (index) => reactionsSheet.openFor(index)
                onResendRequested: (index, anchor) => resendMenu.openFor(index, anchor)
            }

            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
                onPressedChanged: list.followEnd = pressed ? false : list.atYEnd
            }
        }

        EmptyListView {
            objectName: "emptyConversation"
            anchors.fill: parent
            visible: vm.empty && !vm.loadFailed
            imageSize: 0
            title: vm.loading ? "" : qsTrId("no_messages_yet")
            Spinner { visible: vm.loading }
        }

        // A failure of the server's absence loads again by itself once it answers.
        LoadWatch {
            id: conversationWatch
            loading: vm.loading
            error: vm.loadFailed ? vm.errorMessage : ""
            awaitsServer: vm.loadAwaitsServer
            onRetryRequested: vm.retry()
        }
        ChatLoadError {
            objectName: "conversationLoadError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 420)
            visible: vm.loadFailed
            message: vm.errorMessage
            onRetry: conversationWatch.retry()
        }

        // The conversation's status line: the socket is down, or a reaction did not get through.
        Column {
            id: statusStrip
            objectName: "conversationStatus"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            StatusLine {
                objectName: "offlineLine"
                visible: vm.offline
                text: qsTrId("chat_offline_retrying")
            }
            StatusLine {
                objectName: "reactionUndeliveredLine"
                visible: vm.reactionUndelivered && !vm.offline
                text: qsTrId("chat_reaction_undelivered")
            }
        }

        // Back to the newest message.
        Rectangle {
            objectName: "scrollToBottom"
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            visible: !vm.empty && !list.atYEnd
            width: 40
            height: 40
            radius: 20
            color: "white"
            border.color: Theme.chatInputBorder
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            ConversationGlyph {
                anchors.centerIn: parent
                name: "arrow_down"
                size: 20
                color: Theme.textBodyCool
            }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: {
                    list.followEnd = true
                    list.toEnd()
                }
            }
        }
    }

    Column {
        id: bars
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !vm.locked
        height: vm.locked ? 0 : implicitHeight

        // The message being answered, with a cancel.
        Rectangle {
            objectName: "replyBar"
            width: parent.width
            visible: vm.replyId !== ""
            height: visible ? 56 : 0
            color: "white"
            Rectangle { width: parent.width; height: 1; color: Theme.hairline }
            Rectangle {
                id: replyAccent
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: parent.height - 16
                radius: 1.5
                color: Theme.chatGreen
            }
            Column {
                anchors.left: replyAccent.right
                anchors.leftMargin: 9
                anchors.right: cancelReply.left
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: vm.replyAuthorName
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.chatGreen
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: vm.replyKind === "image" ? "📷" : vm.replyKind === "voice" ? "🎤" : vm.replyText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.chatIcon
                }
            }
            Item {
                id: cancelReply
                objectName: "cancelReply"
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                width: 40
                height: 40
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                ConversationGlyph { anchors.centerIn: parent; name: "close"; size: 18; color: Theme.chatIcon }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: vm.cancelReply() }
            }
        }

        ConversationSendBar {
            id: sendBar
            width: parent.width
            voiceRecording: root.voiceRecording
            enterSends: root.enterSends
            sendError: vm.sendError
            onTextEdited: {
                vm.clearSendError()
                vm.keepDraft(sendBar.text)
            }
            Component.onCompleted: sendBar.setText(vm.draft)
            // What one sends shows at the end of the list: the list goes there.
            onSendText: (text) => { list.followEnd = true; if (vm.send(text)) sendBar.clear() }
            onSendImage: (url) => { list.followEnd = true; vm.sendImage(url) }
            onSendVoice: (path, durationMs) => { list.followEnd = true; vm.sendVoice(path, durationMs) }
        }
    }

    ConversationReactionPopup {
        id: reactionPopup
        objectName: "reactionPopup"
        emojiFamily: root.emojiFamily
        onPicked: (messageId, emoji) => vm.react(vm.messages.rowOf(messageId), emoji)
        onReplyPicked: (messageId) => { vm.startReply(vm.messages.rowOf(messageId)); sendBar.focusInput() }
    }

    // The offer to send an undelivered message again: a button beside the message's mark, on
    // the side of the bubble, kept above the send bar, that reads as the action it is.
    Popup {
        id: resendMenu
        objectName: "resendMenu"
        property int row: -1
        function openFor(index, anchor) {
            row = index
            const at = anchor.mapToItem(root, 0, 0)
            const beside = root.mirrored ? at.x + anchor.width + 6 : at.x - implicitWidth - 6
            x = Math.max(8, Math.min(beside, root.width - implicitWidth - 8))
            const listBottom = listArea.y + listArea.height
            y = Math.max(8, Math.min(at.y + (anchor.height - implicitHeight) / 2, listBottom - implicitHeight - 4))
            open()
        }
        padding: 0
        // As the menu it replaces: it takes the keyboard (Escape closes it, Enter sends).
        focus: true
        background: Item {}
        contentItem: AbstractButton {
            id: resendButton
            objectName: "resendAction"
            focus: true
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            LayoutMirroring.enabled: root.mirrored
            LayoutMirroring.childrenInherit: true
            hoverEnabled: true
            leftPadding: 14
            rightPadding: 16
            topPadding: 9
            bottomPadding: 9
            onClicked: {
                resendMenu.close()
                vm.resend(resendMenu.row)
            }
            background: Item {
                // A soft shadow under the pill, drawn with plain items.
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 2
                    anchors.bottomMargin: -2
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0.15)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: resendButton.down ? Qt.darker(Theme.primary, 1.12)
                         : resendButton.hovered ? Qt.lighter(Theme.primary, 1.06) : Theme.primary
                }
            }
            contentItem: Row {
                spacing: 6
                ConversationGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "resend"
                    size: 16
                    color: "white"
                    mirrored: root.mirrored
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("chat_send_again")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: "white"
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }

    ConversationReactionsSheet {
        id: reactionsSheet
        model: vm.messages
        emojiFamily: root.emojiFamily
    }
}
