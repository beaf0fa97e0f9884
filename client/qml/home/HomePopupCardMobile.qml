// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Home

// The card of a marker on the mobile home map: a picture beside the texts, tapped as a
// whole. Signed out, the row is blurred under "log in to see more details".
Item {
    id: root

    property HomeMapController controller: null
    property int itemIndex: -1
    // Read again whenever the map's items change: a reload may bring the item new content.
    readonly property var card: controller && itemIndex >= 0 && itemIndex < controller.itemCount
                                ? controller.cardAt(itemIndex) : ({})

    implicitWidth: 212
    implicitHeight: 90

    SoftShadow {
        anchors.fill: box
        glowRadius: 6
        spread: 0.05
        cornerRadius: 16 + glowRadius
        color: Theme.shadow13
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: 16
        color: "white"

        Row {
            id: row
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10
            // Blurred while signed out: drawn into a layer a fifth of its size, scaled up smoothly.
            layer.enabled: root.card.blurred === true
            layer.smooth: true
            layer.textureSize: Qt.size(Math.max(1, Math.round(width / 5)), Math.max(1, Math.round(height / 5)))

            Item {
                width: 70
                height: 70
                anchors.verticalCenter: parent.verticalCenter
                HomeCardImage {
                    anchors.fill: parent
                    card: root.card
                    radius: 5
                }
            }

            Column {
                width: row.width - 80
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    textFormat: Text.PlainText
                    objectName: "cardTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.card.title || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.textTitle
                }
                Item { width: 1; height: 4 }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    visible: (root.card.dateText || "").length > 0
                    text: root.card.dateText || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textDarkGrey
                }
                Item { width: 1; height: 6; visible: (root.card.dateText || "").length > 0 }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.card.noDescription ? qsTrId("no_description") : (root.card.description || "")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.textDetail
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
        // A light frost over the blurred row, so that its coarse layer reads as blur.
        Rectangle {
            anchors.fill: row
            visible: root.card.blurred === true
            color: Theme.white40
        }

        Text {
            anchors.centerIn: parent
            width: parent.width - 20
            visible: root.card.overlayLabel === true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("log_in_to_see_more_details")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: Theme.textTitle
        }

        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: root.controller.openCard(root.itemIndex)
        }
    }
}
