// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Core

// The card processor's help line: the note, the number in bold and its telephone picture.
Item {
    id: root

    property bool mobile: false
    readonly property real pictureSize: mobile ? 60 : 80

    implicitWidth: note.implicitWidth + 4 + pictureSize
    implicitHeight: Math.max(note.implicitHeight, pictureSize)

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            id: note
            objectName: "satimContactNote"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - root.pictureSize - 4)
            // The translation is escaped before the markup (qml-load: escaped markup).
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textMidGrey
            text: qsTrId("payment_Issue_Contact_Satim").replace(/&/g, "&amp;").replace(/</g, "&lt;")
                  + " <b><font color=\"" + Theme.black + "\">" + LocalizationService.number(3020) + "</font></b>"
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: root.pictureSize
            height: root.pictureSize
            source: AppAssets.url("content/images/callSatim.png")
            sourceSize.width: 160
            fillMode: Image.PreserveAspectFit
        }
    }
}
