// SPDX-License-Identifier: MIT
import QtQuick

// The conversation of one chat: its messages and the send bar.
Item {
    property string chatId
}
