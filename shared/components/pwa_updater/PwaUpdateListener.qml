// SPDX-License-Identifier: MIT
import QtQuick

// The web-app update listener: no updates to listen for here; shows its child.
Item {
    id: root

    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
}
