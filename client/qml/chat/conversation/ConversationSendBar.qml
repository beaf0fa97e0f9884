// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared
import Tasklora.Core

// The send bar: a picture button, the text field (1 to 10 lines), the voice recorder where it
// is offered and the send button.
Rectangle {
    id: bar

    property bool voiceRecording: true
    property bool enterSends: true
    // Follows the recorder: gone once a microphone is there or a recording runs.
    readonly property string voiceError: voiceLoader.item ? voiceLoader.item.failure : ""
    // Why the text was not sent (too long); the owner clears it when the text changes.
    property string sendError: ""

    signal sendText(string text)
    signal sendImage(string url)
    signal sendVoice(string path, int durationMs)
    signal textEdited()

    readonly property alias text: input.text

    function clear() { input.clear() }
    // Puts back the chat's unsent words, the cursor at their end.
    function setText(text) {
        if (input.text === text)
            return
        input.text = text
        input.cursorPosition = input.length
    }
    function focusInput() { input.forceActiveFocus() }
    function _send() {
        if (input.text.trim().length > 0)
            bar.sendText(input.text)
    }

    readonly property real _lineHeight: fontMetrics.height
    implicitHeight: Math.max(56, field.height + 16) + notes.height
    color: "white"

    FontMetrics { id: fontMetrics; font: input.font }

    Rectangle { width: parent.width; height: 1; color: Theme.hairline }

    Column {
        id: notes
        width: parent.width

        Text {
            textFormat: Text.PlainText
            objectName: "sendError"
            visible: bar.sendError !== ""
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            topPadding: 4
            text: bar.sendError
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.dangerDark
        }

        Text {
            id: errorText
            textFormat: Text.PlainText
            objectName: "voiceError"
            visible: bar.voiceError !== ""
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            topPadding: 4
            text: bar.voiceError
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.dangerDark
        }
    }

    Row {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        height: field.height

        Item {
            objectName: "pictureButton"
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            width: 40
            height: 40
            y: controls.height - height
            ConversationGlyph { anchors.centerIn: parent; name: "image"; size: 22; color: Theme.chatIcon }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: bar._openPictureDialog() }
        }

        Rectangle {
            id: field
            width: controls.width - 40 - sendButton.width - (voiceLoader.active ? voiceLoader.width + 4 : 0) - 8
            height: Math.min(Math.max(40, input.contentHeight + 16), bar._lineHeight * 10 + 16)
            radius: 20
            color: Theme.chatInput

            Flickable {
                id: flick
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                contentWidth: width
                contentHeight: input.contentHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                function ensureVisible(r) {
                    if (contentY >= r.y)
                        contentY = r.y
                    else if (contentY + height <= r.y + r.height)
                        contentY = r.y + r.height - height
                }

                TextEdit {
                    id: input
                    objectName: "messageInput"
                    width: flick.width
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    selectByMouse: true
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.secondary
                    selectionColor: Theme.textSelection
                    inputMethodHints: Qt.ImhMultiLine
                    onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
                    onTextChanged: bar.textEdited()
                    Keys.onReturnPressed: (event) => bar._onReturn(event)
                    Keys.onEnterPressed: (event) => bar._onReturn(event)

                    // The hint shrinks a little in a narrow bar (beside a mission) before it is cut.
                    Text {
                        objectName: "messageHint"
                        anchors.fill: parent
                        visible: input.text.length === 0 && !input.preeditText
                        text: qsTrId("generic_Type_Message_Here")
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.chatTextMuted
                    }
                }
            }
        }

        Loader {
            id: voiceLoader
            active: bar.voiceRecording
            visible: active
            width: active ? Math.max(40, item ? item.implicitWidth : 0) : 0
            height: 40
            y: controls.height - height
            // By address: the voice module, and with it the sound libraries, load with the
            // first bar that records.
            source: "VoiceRecordPart.qml"
            onLoaded: voiceLoader.item.recorded.connect(bar.sendVoice)
        }

        Rectangle {
            id: sendButton
            objectName: "sendButton"
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            width: 40
            height: 40
            radius: 20
            y: controls.height - height
            color: input.text.trim().length > 0 ? Theme.chatGreen : Theme.chatSendDisabled
            ConversationGlyph {
                anchors.centerIn: parent
                name: "send"
                size: 20
                color: "white"
                mirrored: bar.LayoutMirroring.enabled
            }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: bar._send() }
        }
    }

    function _onReturn(event) {
        // Enter sends and Shift+Enter starts a new line, where Enter sends at all.
        if (bar.enterSends && !(event.modifiers & Qt.ShiftModifier)) {
            event.accepted = true
            bar._send()
        } else {
            event.accepted = false
        }
    }

    // The file dialog is loaded when first opened, not with every chat.
    Loader { id: pictureDialog }
    Connections {
        target: pictureDialog.item
        function onChosen(file) { bar.sendImage(file.toString()) }
    }
    function _openPictureDialog() {
        if (!pictureDialog.item)
            pictureDialog.setSource("qrc:/Tasklora/Core/qml/core/PictureFileDialog.qml",
                                    { nameFilters: [qsTrId("file_Dialog_Images") + " (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"] })
        FileDialogSupport.open(pictureDialog.item ? pictureDialog.item.dialog : null)
    }
}
