// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Home

// The card of a marker on the desktop and tablet home maps: picture, title, date and
// description (blurred while signed out) above the button that leads on.
Item {
    id: root

    property HomeMapController controller: null
    property int itemIndex: -1
    // Read again whenever the map's items change: a reload may bring the item new content.
    readonly property var card: controller && itemIndex >= 0 && itemIndex < controller.itemCount
                                ? controller.cardAt(itemIndex) : ({})

    implicitWidth: 212
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 0

        Item {
            id: preview
            width: parent.width
            height: picture.height + texts.implicitHeight + 6
            // Blurred while signed out: drawn into a layer a fifth of its size, scaled up smoothly.
            layer.enabled: root.card.blurred === true
            layer.smooth: true
            layer.textureSize: Qt.size(Math.max(1, Math.round(width / 5)), Math.max(1, Math.round(height / 5)))

            // The card's white under the blur: the software renderer draws a layer without its
            // see-through parts, so the picture's round corners came out dark and the frost over
            // the texts a grey slab.
            Rectangle {
                anchors.fill: parent
                z: -1
                visible: root.card.blurred === true
                color: "white"
            }

            // A light frost over it, so that the coarse layer reads as blur.
            Rectangle {
                anchors.fill: parent
                z: 1
                visible: root.card.blurred === true
                color: Theme.white40
            }

            Item {
                id: picture
                width: parent.width
                height: 90
                // Top corners round, bottom ones square.
                Rectangle { anchors.fill: parent; radius: 14; color: Theme.cardPictureBackground }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 14; color: Theme.cardPictureBackground }
                HomeCardImage {
                    anchors.fill: parent
                    card: root.card
                    radius: 14
                    topOnly: true
                }
            }

            Column {
                id: texts
                anchors.top: picture.bottom
                anchors.topMargin: 4
                x: 5
                width: parent.width - 10
                spacing: 2

                Text {
                    textFormat: Text.PlainText
                    objectName: "cardTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.card.title || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.textTitle
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    visible: (root.card.dateText || "").length > 0
                    text: root.card.dateText || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textDarkGrey
                }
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

        Item {
            width: parent.width
            height: button.implicitHeight + 8
            SecondaryButton {
                id: button
                objectName: "cardButton"
                x: 4
                y: 4
                buttonWidth: parent.width - 8
                fontSize: 13
                backgroundColor: Theme.toneColor(root.card.buttonTone ?? Tone.Accent)
                text: root.card.buttonLabelKey ? qsTrId(root.card.buttonLabelKey) : ""
                onClicked: root.controller.openCard(root.itemIndex)
            }
        }
    }
}
