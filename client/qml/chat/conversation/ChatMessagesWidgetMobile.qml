// SPDX-License-Identifier: MIT
import QtQuick

// The conversation of one chat on the phone: its messages and the send bar; the user's own
// messages show the default avatar and there is no voice recording. Enter sends and
// Shift+Enter adds a line, as at every width.
ConversationView {
    showOwnPhoto: false
    voiceRecording: false
}
