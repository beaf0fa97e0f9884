// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The desktop frame's navigation: the account heading, two entries and the logo.
Rectangle {
    id: sidebar

    property string path: ""

    color: Theme.surface

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        Text {
            width: parent.width
            text: qsTrId("generic_Account")
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.bold: true
            color: Theme.textHint
            bottomPadding: 8
        }
        Repeater {
            model: [
                { entry: "profile", label: "profile_Base", icon: "person" },
                { entry: "myWallet", label: "my_Wallet", icon: "wallet" }
            ]
            delegate: Rectangle {
                id: row
                required property var modelData
                readonly property bool selected: ProfileViewRules.leftEntrySelected(sidebar.path, modelData.entry)
                objectName: "profileNav_" + modelData.entry
                width: parent.width
                height: 48
                radius: 10
                color: selected ? Theme.withAlpha(Theme.primary, 0.12) : (hover.containsMouse ? Theme.hoverFill : "transparent")

                ProfileIcon {
                    id: icon
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.modelData.icon
                    color: row.selected ? Theme.primary : Theme.accent
                    size: 22
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.left: icon.right
                    anchors.leftMargin: 12
                    anchors.right: arrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(row.modelData.label)
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: row.selected ? Font.Bold : Font.DemiBold
                    color: row.selected ? Theme.primary : Theme.secondary
                }
                ProfileIcon {
                    id: arrow
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron"
                    size: 18
                    color: row.selected ? Theme.primary : Theme.textHint
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Router.goNamed(row.modelData.entry)
                }
            }
        }
        Item { width: 1; height: 90 }
    }
    Image {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: Math.min(200, parent.width - 40)
        height: width
        source: "qrc:/content/images/Tasklora_Logo.png"
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 400
        visible: status === Image.Ready
    }
}
