// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared

// The small card of item actions. `actions` holds objects with "label",
// "textColor", "backgroundColor" and optionally "onTap" (a function);
// every entry is as wide as the widest one.
Rectangle {
    id: root

    property var actions: []
    signal triggered(int index)

    readonly property real _entryWidth: {
        let w = 100
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item)
                w = Math.max(w, item.implicitWidth)
        }
        return w
    }

    implicitWidth: column.implicitWidth + 8
    implicitHeight: column.implicitHeight + 8
    radius: 8
    color: "white"
    border.color: Theme.divider

    // Elevation 4.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        anchors.leftMargin: 1
        anchors.rightMargin: -1
        radius: parent.radius
        color: Qt.rgba(0, 0, 0, 0.10)
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4
        Repeater {
            id: repeater
            model: root.actions
            ActionButton {
                required property var modelData
                required property int index
                width: root._entryWidth
                label: modelData.label
                textColor: modelData.textColor
                backgroundColor: modelData.backgroundColor
                onTapped: {
                    if (typeof modelData.onTap === "function")
                        modelData.onTap()
                    root.triggered(index)
                }
            }
        }
    }
}
