// SPDX-License-Identifier: MIT
import QtQuick

// Pulses its child: a scale from 1.0 to 1.05 and back, 1200 ms each way, twice each time
// it is shown. An endless pulse would redraw the window at the display's rate for as long as the
// signed-out page stays open.
Item {
    id: root

    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        transformOrigin: Item.Center

        SequentialAnimation on scale {
            loops: 2
            running: root.visible
            NumberAnimation { from: 1.0; to: 1.05; duration: 1200; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.05; to: 1.0; duration: 1200; easing.type: Easing.InOutQuad }
        }
    }
}
