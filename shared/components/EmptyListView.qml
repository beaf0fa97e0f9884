// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tasklora.Shared

// Placeholder of a list without items: image, title, message and actions in
// a column at the top centre. The gaps between the places stay when a part
// is absent.
Flickable {
    id: root

    property url imageSource: ""
    property string title: ""
    property string message: ""
    property real imageSize: 120
    default property alias actions: actionsRow.data

    readonly property real _gap: 16

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * _gap
    implicitWidth: column.implicitWidth
    implicitHeight: contentHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Column {
        id: column
        y: root._gap
        width: Math.min(root.width - 2 * root._gap, 520)
        anchors.horizontalCenter: parent.horizontalCenter

        Image {
            visible: root.imageSource.toString().length > 0
            width: root.imageSize
            height: root.imageSize
            anchors.horizontalCenter: parent.horizontalCenter
            source: root.imageSource
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(root.imageSize * 2, root.imageSize * 2)
        }
        Item { width: 1; height: root._gap }
        Text {
            textFormat: Text.PlainText
            visible: root.title.length > 0
            width: parent.width
            text: root.title
            font: Theme.headlineSmall
            color: Theme.textStyleColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 8 }
        Text {
            textFormat: Text.PlainText
            visible: root.message.length > 0
            width: parent.width
            text: root.message
            font: Theme.bodyMedium
            color: Theme.textDarkGrey
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.25
        }
        Item { width: 1; height: root._gap }
        Row {
            id: actionsRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            visible: children.length > 0
        }
    }
}
