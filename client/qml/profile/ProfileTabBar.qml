// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Core
import Tasklora.Profile

// The two tabs over the profile sub-pages; the selection follows the path.
Item {
    id: bar

    property string path: ""
    readonly property int selected: ProfileViewRules.selectedTab(path)

    implicitHeight: 48

    Row {
        anchors.fill: parent
        Repeater {
            model: [
                { label: "personnel_Informations", route: "profile" },
                { label: "reviews_And_Rating", route: "ratings" }
            ]
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                objectName: "profileTab_" + modelData.route
                width: bar.width / 2
                height: bar.height
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: qsTrId(tab.modelData.label)
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: bar.selected === tab.index ? Font.Bold : Font.Medium
                    color: bar.selected === tab.index ? Theme.primary : Theme.textSubtle
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: bar.selected === tab.index ? 3 : 1
                    color: bar.selected === tab.index ? Theme.primary : Theme.hairline
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Router.goNamed(tab.modelData.route)
                }
            }
        }
    }
}
