// SPDX-License-Identifier: MIT
import QtQuick

// The preview of the first link of a message.
Item { property string text; property bool incoming; visible: false }
