// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tasklora.Shared

// One request on the mobile list; swiping from the leading edge reveals Cancel.
SwipeDelegate {
    id: card
    objectName: "requestCardMobile"

    property var modelData: ({})
    property color hoverColor: "transparent"

    signal openMission(string missionId)
    signal cancelRequest(string missionId)

    implicitHeight: 96
    padding: 0
    onClicked: card.openMission(card.modelData.missionId)

    swipe.left: Rectangle {
        objectName: "requestCancelAction"
        width: card.width * 0.35
        height: card.height
        radius: 12
        color: Theme.error
        Column {
            anchors.centerIn: parent
            spacing: 4
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "delete"; size: 20; color: "white" }
            Text {
                text: qsTrId("Generic_Cancel")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
        // The delegate takes the presses on its revealed item itself (a handler here never
        // sees them); it reports a click on it through this attached signal.
        SwipeDelegate.onClicked: {
            card.swipe.close()
            card.cancelRequest(card.modelData.missionId)
        }
    }

    background: Rectangle { radius: 12; color: "white"; border.color: Theme.borderSoft }

    contentItem: RowLayout {
        spacing: 12
        CategoryPicture { size: 50; Layout.leftMargin: 12; source: card.modelData.categoryImage || "" }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.modelData.title || ""
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                    color: Theme.secondary
                }
                Rectangle {
                    Layout.rightMargin: 12
                    implicitWidth: chip.implicitWidth + 14
                    implicitHeight: 22
                    radius: 11
                    color: Theme.withAlpha(chip.color, 0.15)
                    Text {
                        id: chip
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: qsTrId(card.modelData.statusLabelKey || "")
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.bold: true
                        color: Theme.toneColor(card.modelData.statusTone)
                    }
                }
            }
            RequestInfoRow { icon: "calendar"; text: card.modelData.date || ""; pixelSize: 12 }
            RequestInfoRow { icon: "tools"; text: qsTrId(card.modelData.categoryKey || ""); pixelSize: 12 }
        }
    }
}
