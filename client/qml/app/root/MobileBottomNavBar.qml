// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The mobile bottom bar: a floating white card with the five destinations.
Item {
    id: bar
    objectName: "mobileBottomNav"

    readonly property AppBarModel model: barModel
    // How dark a modal's veil over the page is: the card is dimmed as much.
    property real veil: 0

    implicitHeight: card.height + 12

    AppBarModel {
        id: barModel
        layout: RootLayout.Mobile
    }

    Rectangle {
        id: shadow
        anchors.fill: card
        anchors.topMargin: -1
        anchors.bottomMargin: -4
        radius: card.radius + 1
        color: Qt.rgba(0, 0, 0, 0.08)
    }

    Rectangle {
        id: card
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        height: 68
        radius: 20
        color: "white"

        Row {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6

            Repeater {
                id: items
                // A route change only changes the rows: the items (and their animations) stay.
                model: barModel.destinations
                BottomNavItem {
                    required property var model
                    readonly property var modelData: model
                    objectName: "bottomNav_" + modelData.routeName
                    width: (card.width - 12) / Math.max(1, items.count)
                    height: card.height
                    icon: modelData.icon
                    label: qsTrId(modelData.labelKey)
                    active: modelData.active
                    badgeText: modelData.badgeText
                    onTapped: barModel.navigateTo(modelData.routeName)
                }
            }
        }
    }

    Rectangle {
        objectName: "frameBarVeil"
        anchors.fill: card
        radius: card.radius
        visible: bar.veil > 0
        color: "black"
        opacity: bar.veil
    }
}
