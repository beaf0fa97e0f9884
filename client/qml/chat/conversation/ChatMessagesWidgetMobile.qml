// SPDX-License-Identifier: MIT
import QtQuick

// The conversation of one chat on the phone: its messages and the send bar.
Item {
    property string chatId
}
