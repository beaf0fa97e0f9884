// SPDX-License-Identifier: MIT
import QtQuick

// The conversation of one chat on the phone: its messages and the send bar; the user's own
// messages show the default avatar and there is no voice recording.
ConversationView {
    showOwnPhoto: false
    voiceRecording: false
    enterSends: false
}
