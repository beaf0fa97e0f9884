// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic

// The missions grid's footer: room for a spinner while the next page loads. Views make their
// footers in a context of their own, which a component of the list's file (bound to that file)
// cannot be made in; this one comes from a file of its own. The list sets `busy`.
Component {
    Item {
        id: footer
        property bool busy: false
        width: GridView.view ? GridView.view.width : 0
        height: footer.busy ? 56 : 0
        BusyIndicator { anchors.centerIn: parent; running: parent.height > 0; visible: running }
    }
}
