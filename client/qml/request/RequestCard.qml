// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts
import Tasklora.Shared

// One request on the desktop (`compact` false) and tablet (`compact` true) lists: photo,
// title, status badge, info rows, category picture and the buttons its status allows.
Rectangle {
    id: card
    objectName: "requestCard"

    property var modelData: ({})
    property bool compact: false
    property color hoverColor: "transparent"

    signal openMission(string missionId)
    signal showLocation(real latitude, real longitude)
    signal openChat(string chatId)
    signal removeRequest(string missionId)

    implicitHeight: compact ? 190 : 210
    radius: 12
    color: hover.hovered && !compact ? Theme.cardHover : "white"
    border.color: Theme.borderSoft

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: card.openMission(card.modelData.missionId) }

    // The desktop card fills its cell. The tablet's cells are as high as the card's content,
    // which stays together (the picture beside the title, the buttons under the rows).
    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        y: card.compact ? Math.max(10, Math.round((card.height - height) / 2)) : 10
        height: card.compact ? implicitHeight : card.height - 20
        spacing: 12

        Item {
            Layout.preferredWidth: card.compact ? 150 : 200
            Layout.preferredHeight: card.compact ? 150 : parent.height
            Layout.alignment: card.compact ? Qt.AlignTop : Qt.AlignVCenter
            clip: true
            NetworkImageViewer {
                anchors.fill: parent
                visible: (card.modelData.photoPath || "").length > 0
                path: card.modelData.photoPath || ""
            }
            CategoryPicture {
                anchors.fill: parent
                fill: true
                source: card.modelData.categoryImage || ""
                visible: (card.modelData.photoPath || "").length === 0
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: !card.compact
            Layout.alignment: Qt.AlignTop
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.modelData.title || ""
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: card.compact ? 22 : 17
                    font.bold: true
                    color: Theme.secondary
                }
                Rectangle {
                    implicitWidth: Math.max(80, statusText.implicitWidth + 16)
                    implicitHeight: 30
                    radius: 15
                    color: Theme.toneColor(card.modelData.statusTone)
                    Text {
                        id: statusText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: qsTrId(card.modelData.statusLabelKey || "")
                        font.family: Theme.fontFamily
                        font.pixelSize: card.compact ? 15 : 11
                        font.bold: card.compact
                        color: "white"
                    }
                }
            }
            RequestInfoRow { icon: "location"; text: card.modelData.address || ""; pixelSize: card.compact ? 10 : 13; bold: card.compact }
            RequestInfoRow { icon: "calendar"; text: card.modelData.date || ""; pixelSize: card.compact ? 10 : 13; bold: card.compact }
            RequestInfoRow { icon: "tools"; text: qsTrId(card.modelData.categoryKey || ""); pixelSize: card.compact ? 10 : 13; bold: card.compact }
            // Takes what the rows and the buttons leave, so that the buttons stay inside the card:
            // two lines, or as many whole lines as fit.
            Text {
                id: description
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 0
                readonly property int lines: Math.min(2, Math.floor(height / descriptionMetrics.height))
                visible: !card.compact
                clip: true
                text: lines > 0 ? card.modelData.description || "" : ""
                wrapMode: Text.WordWrap
                maximumLineCount: Math.max(1, lines)
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.textMidGrey
            }
            FontMetrics { id: descriptionMetrics; font: description.font }
            Item { Layout.preferredHeight: 6; visible: card.compact }
            RowLayout {
                Layout.fillWidth: true
                spacing: 18
                Item { Layout.fillWidth: !card.compact }
                IconActionButton {
                    objectName: "requestLocationButton"
                    visible: !!card.modelData.canShowLocation
                    iconName: "location"
                    color: Theme.primary
                    caption: qsTrId("generic_View_Location")
                    onClicked: card.showLocation(card.modelData.latitude, card.modelData.longitude)
                }
                IconActionButton {
                    objectName: "requestChatButton"
                    visible: !!card.modelData.canOpenChat
                    iconName: "chat"
                    color: Theme.accent
                    caption: qsTrId("open_chat")
                    onClicked: card.openChat(card.modelData.chatId || "")
                }
                IconActionButton {
                    objectName: "requestRemoveButton"
                    visible: !!card.modelData.canRemove
                    iconName: "delete"
                    color: Theme.error
                    // The tablet card's label is a fixed English text.
                    caption: card.compact ? "Remove Request" : qsTrId("remove_request")
                    onClicked: card.removeRequest(card.modelData.missionId)
                }
                Item { Layout.fillWidth: true }
            }
        }

        CategoryPicture {
            Layout.alignment: Qt.AlignTop
            size: card.compact ? 55 : 60
            source: card.modelData.categoryImage || ""
        }
    }
}
