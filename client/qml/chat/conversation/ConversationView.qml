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

    color: Theme.coolGrey100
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
            anchors.fill: parent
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
            // view), more at the bottom at its end.
            function checkEnds() {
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
                color: Theme.chatTextBody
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
            Rectangle { width: parent.width; height: 1; color: Theme.coolGrey200 }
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

    // The offer to send an undelivered message again.
    Menu {
        id: resendMenu
        objectName: "resendMenu"
        property int row: -1
        function openFor(index, anchor) {
            row = index
            const at = anchor.mapToItem(root, 0, anchor.height)
            x = Math.max(8, Math.min(at.x + anchor.width - implicitWidth, root.width - implicitWidth - 8))
            y = Math.min(at.y, root.height - implicitHeight - 8)
            open()
        }
        MenuItem {
            objectName: "resendAction"
            text: qsTrId("chat_send_again")
            font.family: Theme.fontFamily
            onTriggered: vm.resend(resendMenu.row)
        }
    }

    ConversationReactionsSheet {
        id: reactionsSheet
        model: vm.messages
        emojiFamily: root.emojiFamily
    }
}
