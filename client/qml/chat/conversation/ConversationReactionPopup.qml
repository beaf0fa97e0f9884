// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// The reaction popup of a message: a row of frequent emoji and a fuller picker behind "+".
Popup {
    id: popup

    property int row: -1
    // The message itself: rows may move while the popup is open.
    property string messageId: ""
    property string emojiFamily: ""
    signal picked(string messageId, string emoji)
    signal replyPicked(string messageId)

    readonly property var frequent: ["👍", "❤️", "😂", "😮", "😢", "🙏"]
    // clang-format off
    readonly property var all: [
        "😀", "😃", "😄", "😁", "😆", "😅", "🤣", "😂", "🙂", "😉", "😊", "😇",
        "🥰", "😍", "🤩", "😘", "😋", "😛", "😜", "🤪", "🤗", "🤔", "🤐", "😐",
        "😏", "😒", "🙄", "😬", "😌", "😔", "😴", "😷", "🤒", "🥵", "🥶", "😎",
        "🤓", "😕", "😟", "😮", "😲", "😳", "🥺", "😢", "😭", "😱", "😖", "😤",
        "😡", "👍", "👎", "👏", "🙌", "👌", "✌️", "🤞", "🤝", "🙏", "💪", "👋",
        "❤️", "🧡", "💛", "💚", "💙", "💜", "🖤", "💯", "🔥", "✨", "🎉", "✅",
        "❌", "⭐", "☀️", "🌧️", "⏰", "📍", "🏠", "🔧", "🛠️", "🧹", "🚗", "📦"
    ]
    // clang-format on

    function openFor(index, id, anchorItem) {
        popup.row = index
        popup.messageId = id
        picker.visible = false
        const p = anchorItem.mapToItem(popup.parent, 0, 0)
        popup.x = Math.max(8, Math.min(p.x, popup.parent.width - popup.width - 8))
        popup.y = Math.max(8, p.y - popup.height - 6)
        popup.open()
    }
    function choose(emoji) {
        popup.picked(popup.messageId, emoji)
        popup.close()
    }

    padding: 6
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.leftMargin: -1
            anchors.rightMargin: -1
            anchors.bottomMargin: -3
            radius: 22
            color: Theme.shadow13
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "white"
        }
    }

    contentItem: Column {
        // The overlay the popup lives in is outside the page's mirroring.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 6
        Row {
            spacing: 2
            Repeater {
                model: popup.frequent
                delegate: Item {
                    required property string modelData
                    width: 36
                    height: 36
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: parent.modelData
                        font.pixelSize: 22
                        font.family: popup.emojiFamily
                        renderType: Text.NativeRendering
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: popup.choose(parent.modelData) }
                }
            }
            Rectangle {
                objectName: "moreEmoji"
                width: 36
                height: 36
                radius: 18
                color: Theme.softButton
                ConversationGlyph { anchors.centerIn: parent; name: "add"; size: 18; color: Theme.chatIcon }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: {
                        picker.visible = !picker.visible
                        popup.y = Math.max(8, popup.y - (picker.visible ? picker.height + 6 : -(picker.height + 6)))
                    }
                }
            }
        }
        // Answer this message.
        Rectangle {
            objectName: "replyAction"
            width: parent.width
            height: 36
            radius: 18
            color: replyActionHover.hovered ? Theme.hoverFill : "transparent"
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 10
                spacing: 8
                ConversationGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "reply"
                    size: 18
                    color: Theme.chatIcon
                    mirrored: parent.LayoutMirroring.enabled
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("chat_reply")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.secondary
                }
            }
            HoverHandler { id: replyActionHover; cursorShape: Qt.PointingHandCursor }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: {
                    popup.replyPicked(popup.messageId)
                    popup.close()
                }
            }
        }
        GridView {
            id: picker
            visible: false
            width: 6 * 40
            height: 5 * 40
            cellWidth: 40
            cellHeight: 40
            clip: true
            model: popup.all
            delegate: Item {
                required property string modelData
                width: 40
                height: 40
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: parent.modelData
                    font.pixelSize: 22
                    font.family: popup.emojiFamily
                    renderType: Text.NativeRendering
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: popup.choose(parent.modelData) }
            }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        }
    }
}
