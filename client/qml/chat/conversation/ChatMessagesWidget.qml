// SPDX-License-Identifier: MIT
import QtQuick

// The conversation of one chat: its messages and the send bar (desktop, tablet and beside a
// mission), with the user's own photo and voice recording.
ConversationView {
    showOwnPhoto: true
    voiceRecording: true
    enterSends: true
}
