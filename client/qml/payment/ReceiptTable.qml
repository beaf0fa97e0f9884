// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tasklora.Shared
import Tasklora.Payment

// The receipt as a two-column table: the label in bold on light grey, the value plain, thin
// lines around every cell.
Rectangle {
    id: table

    property ReceiptRowsModel rows: null
    property real labelWidth: Math.round(width * 0.42)

    implicitWidth: 500
    implicitHeight: column.implicitHeight + 2
    color: "transparent"
    border.width: 1
    border.color: Theme.borderLight

    Column {
        id: column
        x: 1
        y: 1
        width: parent.width - 2

        Repeater {
            model: table.rows
            Item {
                id: line
                required property int index
                required property string labelKey
                required property string fixedLabel
                required property string value
                width: column.width
                height: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 20

                Rectangle {
                    id: labelCell
                    anchors.left: parent.left
                    width: table.labelWidth
                    height: parent.height
                    color: Theme.tableLabelCell
                    Text {
                        id: labelText
                        textFormat: Text.PlainText
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        text: line.fixedLabel.length > 0 ? line.fixedLabel : qsTrId(line.labelKey)
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.bold: true
                        color: Theme.textStrong
                        wrapMode: Text.WordWrap
                    }
                }
                Rectangle {
                    anchors.left: labelCell.right
                    width: 1
                    height: parent.height
                    color: Theme.separator
                }
                Text {
                    id: valueText
                    anchors.left: labelCell.right
                    anchors.leftMargin: 11
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    text: line.value
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.textStrong
                    wrapMode: Text.WrapAnywhere
                }
                Rectangle {
                    visible: line.index > 0
                    width: parent.width
                    height: 1
                    color: Theme.separator
                }
            }
        }
    }
}
