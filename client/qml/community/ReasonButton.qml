// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared

// One report reason: an orange-tinted box, darker when chosen, with a close mark under the
// label (wide popup) or a check mark at its end (mobile popup).
Rectangle {
    id: button

    property string label: ""
    property bool chosen: false
    property bool mobile: false

    signal tapped()

    // The same height chosen or not (room for the mark): choosing moves nothing below.
    implicitHeight: mobile ? 48 : Math.max(64, labelText.implicitHeight + 34)
    radius: mobile ? 10 : 8
    color: chosen ? Theme.orangeTint20 : (area.containsMouse ? Theme.orangeTint10 : Theme.orangeTint7)
    border.color: chosen ? Theme.orange : Theme.orangeLightTint
    border.width: chosen ? 1.5 : 1
    Behavior on color { ColorAnimation { duration: 120 } }

    Column {
        visible: !button.mobile
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 4
        Text {
            id: labelText
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: button.label
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: button.chosen ? Font.DemiBold : Font.Normal
            color: Theme.textDarkGrey
        }
        Icon {
            visible: button.chosen
            anchors.horizontalCenter: parent.horizontalCenter
            name: "close"
            size: 12
            strokeWidth: 2.5
            color: Theme.orangeDark
        }
    }
    Item {
        visible: button.mobile
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        Text {
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: mark.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: button.label
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: button.chosen ? Font.DemiBold : Font.Normal
            color: Theme.textDarkGrey
        }
        Icon {
            id: mark
            visible: button.chosen
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "done"
            size: 20
            color: Theme.orangeDark
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tapped()
    }
}
