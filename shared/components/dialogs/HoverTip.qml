// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic

// A hover tip over its parent item, shown after a short rest of the pointer: made through a
// LazyPopup by items that would otherwise not need Qt Quick's controls.
ToolTip {
    delay: 600
}
